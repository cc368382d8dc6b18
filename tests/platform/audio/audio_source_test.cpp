/*
 * Steps a world by hand and checks that audio sources, the static Audio calls and a recording
 * device agree on what is playing. Clip lengths come from a table instead of sound files, so the
 * moment a clip ends follows from the number of frames run. SetUp installs a fresh recording
 * device in Audio's shared state and TearDown takes it out again, which keeps the cases apart. The
 * checks then read the device's list of heard sounds or its count of playing ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/recording_audio_device.h"
#include "platform/core/world.h"

namespace meadow {
namespace {

constexpr double kStep = 1.0 / 60;

// Lengths by path; "bytes" of a sound are the text "SOUND:" and its length in milliseconds.
class FakeLengths : public ClipLengthReader {
public:
    // Counts the question before the lookup, so a path missing from the table is counted too; the
    // missing-clip case relies on that.
    std::optional<double> ResourceLength(std::string_view path) override {
        ++asked[std::string(path)];
        if (auto it = lengths.find(std::string(path)); it != lengths.end()) return it->second;
        return std::nullopt;
    }
    std::optional<double> BytesLength(std::string_view, std::string_view bytes) override {
        if (bytes.substr(0, 6) != "SOUND:") return std::nullopt;
        // "SOUND:1250" leaves "1250" after its six-character prefix, which becomes 1.25 seconds.
        return std::stod(std::string(bytes.substr(6))) / 1000;
    }
    std::map<std::string, int> asked;
    std::map<std::string, double> lengths{{"Sounds/onec/ButtonTap", 0.5}, {"Music/track", 2.0}};
};

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Ownership passes from the reader to the device and then to Audio, so the raw pointers
        // have to be taken before each move. They are meant for use only while this device is
        // installed.
        auto reader = std::make_unique<FakeLengths>();
        lengths = reader.get();
        auto owned = std::make_unique<RecordingAudioDevice>(std::move(reader));
        device = owned.get();
        Audio::SetDevice(std::move(owned));
        // One step up front puts the clock at 1/60 s, which is why 59 more frames make one full
        // second further down.
        world.Step(kStep);
    }
    void TearDown() override { Audio::SetDevice(nullptr); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kStep);
    }
    AudioSource& MakeSource(const char* clipPath, bool loop) {
        auto* source = world.CreateObject("speaker").AddComponent<AudioSource>();
        source->clip = Audio::LoadClip(clipPath);
        source->loop = loop;
        return *source;
    }

    World world;
    RecordingAudioDevice* device = nullptr;
    FakeLengths* lengths = nullptr;
};

TEST_F(AudioTest, ANonLoopingClipStopsPlayingWhenItsLengthHasPassed) {
    AudioSource& source = MakeSource("Sounds/onec/ButtonTap", false);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    Frames(15);
    EXPECT_NEAR(source.time(), 0.25, 1e-6);
    Frames(14);  // 29 frames: just short of 0.5 s
    EXPECT_TRUE(source.isPlaying());
    // 31 frames are about 0.517 s, past the clip's 0.5 s. A finished source reports time 0, not
    // its length.
    Frames(2);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
}

TEST_F(AudioTest, ALoopingClipPlaysUntilStoppedAndItsTimeWraps) {
    AudioSource& source = MakeSource("Music/track", true);
    source.Play();
    Frames(150);  // 2.5 s into a 2 s track
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5, 1e-6);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(device->PlayingCount(), 0u);
}

TEST_F(AudioTest, PlayingClipsAreHeardWithTheirTimeVolumeAndLoopFlag) {
    Frames(59);  // one second in
    Audio::PlayClipAtPoint("Sounds/onec/ButtonTap", {0, 0, 0});
    AudioSource& music = MakeSource("Music/track", true);
    music.SetVolume(0.3f);
    music.Play();
    music.PlayOneShot(Audio::LoadClip("Sounds/onec/ButtonTap"), 0.5f);

    // Sounds are listed in the order they started: the clip at a point, the music, the one-shot.
    // The one-shot's scale multiplies the source's volume: 0.5 x 0.3 = 0.15.
    ASSERT_EQ(device->heard().size(), 3u);
    const HeardSound& tap = device->heard()[0];
    EXPECT_NEAR(tap.gameTime, 1.0, 1e-6);
    EXPECT_EQ(tap.path, "Sounds/onec/ButtonTap");
    EXPECT_EQ(tap.volume, 1.0f);
    EXPECT_FALSE(tap.loop);
    EXPECT_EQ(device->heard()[1].path, "Music/track");
    EXPECT_EQ(device->heard()[1].volume, 0.3f);
    EXPECT_TRUE(device->heard()[1].loop);
    EXPECT_FLOAT_EQ(device->heard()[2].volume, 0.15f);

    // The clock now reads 2.0 s, so asking from 1.5 s on leaves out the three sounds heard at 1.0
    // s.
    Frames(60);
    Audio::PlayClipAtPoint("Sounds/onec/ButtonTap", {0, 0, 0}, 0.8f);
    const auto recent = device->HeardSince(1.5);
    ASSERT_EQ(recent.size(), 1u);
    EXPECT_EQ(recent[0].volume, 0.8f);
}

TEST_F(AudioTest, AOneShotCountsAsPlayingAndStopEndsItToo) {
    AudioSource& source = MakeSource("Music/track", false);
    source.PlayOneShot(Audio::LoadClip("Sounds/onec/ButtonTap"));
    EXPECT_TRUE(source.isPlaying());
    source.Play();
    EXPECT_EQ(device->PlayingCount(), 2u);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(device->PlayingCount(), 0u);
}

TEST_F(AudioTest, DisablingOrDestroyingTheSourceSilencesIt) {
    AudioSource& disabled = MakeSource("Music/track", true);
    AudioSource& destroyed = MakeSource("Music/track", true);
    disabled.Play();
    destroyed.Play();
    disabled.gameObject().SetActive(false);
    world.Destroy(&destroyed.gameObject());
    Frames(1);
    EXPECT_EQ(device->PlayingCount(), 0u);
}

TEST_F(AudioTest, AMissingClipPlaysNothingAndIsLookedForOnce) {
    // Three plays by path and the load in MakeSource want the same missing clip, yet the reader is
    // asked once, so a miss has to be remembered as well.
    for (int i = 0; i < 3; ++i) Audio::PlayClipAtPoint("Sounds/onec/Nowhere", {0, 0, 0});
    AudioSource& source = MakeSource("Sounds/onec/Nowhere", false);
    source.Play();
    EXPECT_EQ(source.clip, nullptr);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(device->heard().empty());
    EXPECT_EQ(lengths->asked["Sounds/onec/Nowhere"], 1);
}

TEST_F(AudioTest, ClipsDecodeFromBytesAndBadBytesGiveNothing) {
    ClipPtr sample = Audio::DecodeClip("cid_sample", "SOUND:1250");
    ASSERT_NE(sample, nullptr);
    EXPECT_DOUBLE_EQ(sample->length, 1.25);
    Audio::PlayClipAtPoint(sample, {0, 0, 0});
    ASSERT_EQ(device->heard().size(), 1u);
    EXPECT_EQ(device->heard()[0].path, "cid_sample");
    EXPECT_EQ(Audio::DecodeClip("cid_bad", "<html>not found</html>"), nullptr);
}

TEST_F(AudioTest, AClipHeldAcrossADeviceChangeIsLoadedAgainOnTheNewDevice) {
    AudioSource& source = MakeSource("Music/track", true);
    source.Play();
    auto fresh = std::make_unique<RecordingAudioDevice>(std::make_unique<FakeLengths>());
    RecordingAudioDevice* second = fresh.get();
    Audio::SetDevice(std::move(fresh));
    EXPECT_FALSE(source.isPlaying());  // its playback went with the old device
    // The source still holds the clip from the first device and nothing here loads it again, so
    // Play itself has to bring it onto the new one.
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    ASSERT_EQ(second->heard().size(), 1u);
    EXPECT_EQ(second->heard()[0].path, "Music/track");
}

TEST_F(AudioTest, ThePlayingClipWakesTheIdleLoopAtItsEndButLoopingMusicDoesNot) {
    AudioSource& music = MakeSource("Music/track", true);
    music.Play();
    Frames(2);
    EXPECT_TRUE(std::isinf(world.SecondsUntilWake()));

    AudioSource& tap = MakeSource("Sounds/onec/ButtonTap", false);
    Frames(1);  // its Start
    tap.Play();
    Frames(1);
    // One frame of the 0.5 s clip has gone by. After 31 more, about 0.533 s in all, it has ended
    // and only the looping music is left, which sets no wake time.
    EXPECT_NEAR(world.SecondsUntilWake(), 0.5 - kStep, 1e-6);
    Frames(31);
    EXPECT_FALSE(tap.isPlaying());
    EXPECT_TRUE(std::isinf(world.SecondsUntilWake()));
}

}  // namespace
}  // namespace meadow
