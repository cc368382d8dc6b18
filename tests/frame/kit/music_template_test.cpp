// The one music template both suites use: the same player of a suite's own tracks, started and
// stopped either by the stored music choice (the alphabet suite) or by the screens (the memory
// suite).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/kit/music.h"
#include "frame/loop_bg_sound_manager.h"
#include "frame/settings.h"
#include "platform/audio/audio.h"
#include "platform/audio/recording_audio_device.h"
#include "platform/core/world.h"
#include "tests/support/fresh_data_folder.h"

namespace meadow {
namespace {

class EveryTuneLastsAMinute : public ClipLengthReader {
public:
    std::optional<double> ResourceLength(std::string_view) override { return 60.0; }
    std::optional<double> BytesLength(std::string_view, std::string_view) override { return 60.0; }
};

class MusicTemplateTest : public testing::FreshDataFolder {
protected:
    void SetUp() override {
        FreshDataFolder::SetUp();
        auto recording = std::make_unique<RecordingAudioDevice>(std::make_unique<EveryTuneLastsAMinute>());
        device = recording.get();
        Audio::SetDevice(std::move(recording));
    }
    void TearDown() override {
        Audio::SetDevice(nullptr);
        FreshDataFolder::TearDown();
    }
    Loop_BG_Sound_Manager& Make(MusicControl control) {
        GameObject* object = world.Instantiate(MusicTemplate({"Music/a", "Music/b"}, control));
        EXPECT_EQ(object->name(), "LoopBGSoundManager");
        return *object->GetComponent<Loop_BG_Sound_Manager>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(1.0 / 60);
    }
    std::vector<std::string> Tunes() const {
        std::vector<std::string> paths;
        for (const auto& sound : device->heard()) paths.push_back(sound.path);
        return paths;
    }

    World world;
    RecordingAudioDevice* device = nullptr;
};

TEST_F(MusicTemplateTest, FollowingThePreferenceItPlaysFromTheStartAndStopsWhenMusicIsSwitchedOff) {
    Make(MusicControl::FollowsThePreference);
    Frames(1);
    EXPECT_EQ(Tunes(), (std::vector<std::string>{"Music/a"}));
    Settings::get().isGameMusic(false);
    Frames(1);
    EXPECT_EQ(device->PlayingCount(), 0u);
    Settings::get().isGameMusic(true);
    Frames(1);
    EXPECT_EQ(Tunes(), (std::vector<std::string>{"Music/a", "Music/b"}));
    EXPECT_EQ(device->PlayingCount(), 1u);
}

TEST_F(MusicTemplateTest, LeftToTheScreensItPlaysOnlyWhenOneAsksFromTheFirstTrackOn) {
    Loop_BG_Sound_Manager& music = Make(MusicControl::ByTheScreens);
    Frames(3);
    Settings::get().isGameMusic(false);
    Settings::get().isGameMusic(true);
    Frames(3);
    EXPECT_TRUE(Tunes().empty());
    music.PlayAudio();
    music.PlayAudio();
    music.PlayAudio();
    EXPECT_EQ(Tunes(), (std::vector<std::string>{"Music/a", "Music/b", "Music/a"}));
    music.StopAudio();
    Frames(1);
    EXPECT_EQ(device->PlayingCount(), 0u);
}

}  // namespace
}  // namespace meadow
