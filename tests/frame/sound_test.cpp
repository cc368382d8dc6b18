/*
 * Runs the background music, the sound effects and the plain clip player against a recording
 * device that logs what is played instead of sounding it. Each scene holds a screen that makes the
 * music object from a template if needed and then looks it up, which is how the music outlives a
 * scene change. The tests read the device's log for paths, volumes and the number of sounds still
 * playing. A scene must be opened with Play before Music() is used, because the lookup happens in
 * the screen's Start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/loop_bg_sound_manager.h"
#include "frame/play_sound_clip.h"
#include "frame/settings.h"
#include "frame/sound_manager.h"
#include "platform/audio/audio.h"
#include "platform/audio/recording_audio_device.h"
#include "platform/core/world.h"
#include "tests/support/fresh_data_folder.h"

namespace meadow {
namespace {

constexpr double kSoundFrame = 1.0 / 60;

// Every path holds a two-second clip.
class TwoSecondClips : public ClipLengthReader {
public:
    // With a fixed length for any path, the tests can use made-up clip names without sound files
    // behind them.
    std::optional<double> ResourceLength(std::string_view) override { return 2.0; }
    std::optional<double> BytesLength(std::string_view, std::string_view) override { return 2.0; }
};

// What every screen controller does about the music object.
class ScreenController : public Component {
public:
    Template m_LoopBGSoundManager;
    Loop_BG_Sound_Manager* loop_BG_Sound_Manager = nullptr;
    // The object is ensured in Awake and looked up only in Start, so it exists by the time of the
    // search, whether it is new or kept from an earlier scene. With an empty template and nothing
    // kept, the pointer stays null.
    void Awake() override { EnsureLoopBGSoundManager(gameObject().world(), m_LoopBGSoundManager); }
    void Start() override { loop_BG_Sound_Manager = FindLoopBGSoundManager(gameObject().world()); }
};

// The tracks are captured by value because the recipe runs after this function has returned. The
// template's own name differs from "LoopBGSoundManager", the name that MusicObjects counts.
Template MusicTemplate(std::vector<std::string> tracks) {
    return {"LoopBGSoundManagerTemplate", [tracks](GameObject& object) {
                auto* source = object.AddComponent<AudioSource>();
                auto* music = object.AddComponent<Loop_BG_Sound_Manager>();
                music->sourceList = {source};
                for (const auto& track : tracks) music->clipList.push_back(Audio::LoadClip(track));
            }};
}

class SoundTest : public testing::FreshDataFolder {
protected:
    void SetUp() override {
        FreshDataFolder::SetUp();
        auto recording = std::make_unique<RecordingAudioDevice>(std::make_unique<TwoSecondClips>());
        // The raw pointer is taken before ownership moves to Audio. It may be used until TearDown
        // takes the device away.
        device = recording.get();
        Audio::SetDevice(std::move(recording));
        // All three scenes carry the template, so a screen that made a second music object would
        // show up in the count.
        for (const char* scene : {"InGameScreen", "ModeScene", "ReadScene"})
            world.RegisterScene(scene, [](World& w) {
                w.CreateObject("Screen").AddComponent<ScreenController>()->m_LoopBGSoundManager =
                    MusicTemplate({"Music/one", "Music/two", "Music/three"});
            });
        world.RegisterScene("NoMusic", [](World& w) { w.CreateObject("Screen").AddComponent<ScreenController>(); });
    }
    void TearDown() override {
        Audio::SetDevice(nullptr);
        FreshDataFolder::TearDown();
    }
    void Play(const char* scene) {
        world.LoadSceneNow(scene);
        // One step lets the new screen's Start run, which fills the pointer that Music() follows.
        world.Step(kSoundFrame);
    }
    // Dereferences without a check, so a scene must have been played in which Start found the
    // music object. After "NoMusic" alone the pointer is null.
    Loop_BG_Sound_Manager& Music() { return *world.Find("Screen")->GetComponent<ScreenController>()->loop_BG_Sound_Manager; }
    std::vector<std::string> Heard() const {
        std::vector<std::string> paths;
        for (const auto& sound : device->heard()) paths.push_back(sound.path);
        return paths;
    }
    int MusicObjects() const {
        int count = 0;
        for (const auto& root : world.roots()) count += root->name() == "LoopBGSoundManager" ? 1 : 0;
        return count;
    }

    World world;
    RecordingAudioDevice* device = nullptr;
};

TEST_F(SoundTest, TheMusicObjectIsMadeOnceAndKeptAcrossLoads) {
    Play("InGameScreen");
    Loop_BG_Sound_Manager* first = &Music();
    // "NoMusic" is in the middle on purpose: a screen without a template must still find the
    // object kept from before.
    for (const char* scene : {"ModeScene", "ReadScene", "NoMusic", "InGameScreen"}) {
        Play(scene);
        EXPECT_EQ(MusicObjects(), 1) << scene;
        EXPECT_EQ(&Music(), first) << scene;
    }
}

TEST_F(SoundTest, AScreenWithoutATemplateMakesNone) {
    Play("NoMusic");
    EXPECT_EQ(MusicObjects(), 0);
    EXPECT_EQ(world.Find("Screen")->GetComponent<ScreenController>()->loop_BG_Sound_Manager, nullptr);
}

TEST_F(SoundTest, MusicKeepsPlayingAcrossSceneLoads) {
    Play("InGameScreen");
    Music().PlayAudio();
    for (const char* scene : {"ModeScene", "ReadScene"}) {
        Play(scene);
        // 180 frames are three seconds in each scene, longer than the two-second clip, so the
        // sound is still playing at the end only if it loops.
        for (int i = 0; i < 180; ++i) world.Step(kSoundFrame);
    }
    EXPECT_EQ(device->PlayingCount(), 1u);
    // A single logged sound shows that neither scene change started the music again.
    ASSERT_EQ(device->heard().size(), 1u);
    EXPECT_EQ(device->heard()[0].path, "Music/two");
    EXPECT_TRUE(device->heard()[0].loop);
    EXPECT_FLOAT_EQ(device->heard()[0].volume, 0.3f);
}

TEST_F(SoundTest, EachPlayMovesToTheNextTrackAndWrapsAround) {
    Play("InGameScreen");
    for (int i = 0; i < 4; ++i) Music().PlayAudio();
    // The index starts at 0 and moves on before playing, so the first track heard is the second in
    // the list. Four plays use the indexes 1, 2, 0, 1.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Music/two", "Music/three", "Music/one", "Music/two"}));
    // Each new track replaces the one before; four plays leave one sound running.
    EXPECT_EQ(device->PlayingCount(), 1u);
}

TEST_F(SoundTest, WithMusicOffTheTrackStillMovesOn) {
    Play("InGameScreen");
    Settings::get().isGameMusic(false);
    Music().PlayAudio();
    EXPECT_TRUE(device->heard().empty());
    // The silent call moved the index from 0 to 1, so the next audible one plays index 2,
    // "Music/three".
    EXPECT_EQ(Music().iSoundTrackId, 1);
    Settings::get().isGameMusic(true);
    Music().PlayAudio();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Music/three"}));
    Music().StopAudio();
    EXPECT_EQ(device->PlayingCount(), 0u);
}

// Puts a sound manager with three clips straight into the world, without opening a scene. The
// clips' places in the list have to match the manager's sound constants.
class EffectsTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        GameObject& object = world.CreateObject("SoundManager");
        source = object.AddComponent<AudioSource>();
        effects = object.AddComponent<SoundManager>();
        effects->sourceList = {source};
        for (const char* clip : {"Sounds/tap", "Sounds/right", "Sounds/wrong"}) effects->clipList.push_back(Audio::LoadClip(clip));
        // Starts well below full volume, so that a rise to 1 can be seen.
        source->SetVolume(0.2f);
    }
    AudioSource* source = nullptr;
    SoundManager* effects = nullptr;
};

TEST_F(EffectsTest, EffectsOffPlayNothingButRaiseTheVolume) {
    Settings::get().isGameSoundFX(false);
    effects->PlayAudio(SoundManager::CORRECT_SOUND);
    EXPECT_TRUE(device->heard().empty());
    // The volume goes from 0.2 to 1 although nothing was played, so it is raised whatever the
    // switch says.
    EXPECT_FLOAT_EQ(source->volume(), 1);
}

TEST_F(EffectsTest, EffectsPlayOnTopOfEachOther) {
    effects->PlayAudio(SoundManager::CORRECT_SOUND);
    effects->PlayAudio(SoundManager::INCORRECT_SOUND);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Sounds/right", "Sounds/wrong"}));
    // No time passes between the two calls, and both sounds count as playing: an effect doesn't
    // cut off the one before, unlike a music track.
    EXPECT_EQ(device->PlayingCount(), 2u);
    effects->PlayAudio(SoundManager::WINNING_SOUND);  // not on this list
    EXPECT_EQ(device->heard().size(), 2u);
}

TEST_F(SoundTest, AlphabetClipsIgnoreTheSoundSettings) {
    Settings::get().isGameMusic(false);
    Settings::get().isGameSoundFX(false);
    // Played by path alone, with no manager object in the world. Both switches are off, yet both
    // calls must be heard at full volume.
    PlaySoundClipFromResource("Sounds/onec/ButtonTap");
    PlaySoundClipFromResource("Sounds/onec/ButtonTap");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Sounds/onec/ButtonTap", "Sounds/onec/ButtonTap"}));
    EXPECT_FLOAT_EQ(device->heard()[0].volume, 1);
}

}  // namespace
}  // namespace meadow
