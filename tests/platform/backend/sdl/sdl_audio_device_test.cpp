// The sound device's decoded clips on SDL's dummy driver (which plays in real time to nowhere):
// clips over the budget are let go and decoded again when they play, a sounding clip is never let
// go, and a sound decoded again under its name takes the place of the last.

#include "platform/backend/sdl/sdl_audio_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/platform/backend/support/test_assets.h"

namespace meadow {
namespace {

using testing_support::TestAssetFolder;
using testing_support::WavBytes;

// A second of sound as the mixer holds it: 44.1 kHz, stereo, 16 bits.
constexpr std::size_t kSecondDecoded = 44100 * 2 * 2;

class SdlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        for (int i = 0; i < 8; ++i) m_assets.AddWav(Name(i), 1.0);
    }
    static std::string Name(int i) { return "Sounds/Test/tone" + std::to_string(i); }
    SdlAudioDevice Device(std::size_t budget) {
        return SdlAudioDevice([root = m_assets.root()](std::string_view path) -> std::optional<std::filesystem::path> {
            const auto file = root / (std::string(path) + ".wav");
            if (std::filesystem::exists(file)) return file;
            return std::nullopt;
        }, budget);
    }

    TestAssetFolder m_assets;
};

TEST_F(SdlAudioDeviceTest, ClipsOverTheBudgetAreLetGoAndPlayAgainWhenAsked) {
    SdlAudioDevice device = Device(3 * kSecondDecoded);
    ASSERT_TRUE(device.ok());
    std::vector<ClipHandle> clips;
    for (int i = 0; i < 8; ++i) {
        const auto clip = device.LoadClip(Name(i));
        ASSERT_TRUE(clip) << Name(i);
        EXPECT_NEAR(clip->lengthSeconds, 1.0, 0.01);
        clips.push_back(clip->handle);
        EXPECT_LE(device.DecodedBytes(), 3 * kSecondDecoded) << "after loading " << i + 1;
    }
    // Every clip still plays, the first ones decoded again; the lengths stay as loaded.
    for (int i = 0; i < 8; ++i) {
        const PlaybackHandle playback = device.Play(clips[static_cast<std::size_t>(i)], 1, false);
        ASSERT_NE(playback, 0u) << Name(i);
        EXPECT_TRUE(device.IsPlaying(playback)) << Name(i);
        device.Stop(playback);
        EXPECT_LE(device.DecodedBytes(), 3 * kSecondDecoded) << "after playing " << i + 1;
        EXPECT_NEAR(device.LoadClip(Name(i))->lengthSeconds, 1.0, 0.01) << "the length of a clip let go";
    }
}

TEST_F(SdlAudioDeviceTest, ASoundingClipIsNeverLetGo) {
    SdlAudioDevice device = Device(2 * kSecondDecoded);
    ASSERT_TRUE(device.ok());
    const PlaybackHandle music = device.Play(device.LoadClip(Name(0))->handle, 1, true);
    ASSERT_NE(music, 0u);
    for (int i = 1; i < 8; ++i) {
        const PlaybackHandle tap = device.Play(device.LoadClip(Name(i))->handle, 1, false);
        ASSERT_NE(tap, 0u) << Name(i);
        device.Stop(tap);
        // Freeing a chunk halts the channels playing it: the looping clip would stop.
        EXPECT_TRUE(device.IsPlaying(music)) << "the looping clip stopped when " << Name(i) << " came";
    }
    EXPECT_LE(device.DecodedBytes(), 2 * kSecondDecoded);
}

TEST_F(SdlAudioDeviceTest, ASoundDecodedAgainUnderItsNameTakesThePlaceOfTheLastUnlessItSounds) {
    SdlAudioDevice device = Device(SdlAudioDevice::kDecodedBudget);
    ASSERT_TRUE(device.ok());
    const std::string bytes = WavBytes(1.0);
    const auto first = device.DecodeClip("sample", bytes);
    ASSERT_TRUE(first);
    const std::size_t one = device.DecodedBytes();
    for (int tap = 0; tap < 5; ++tap) {
        const auto again = device.DecodeClip("sample", bytes);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->handle, first->handle);
    }
    EXPECT_EQ(device.DecodedBytes(), one) << "each tap kept another copy";

    const PlaybackHandle sounding = device.Play(first->handle, 1, true);
    const auto whileSounding = device.DecodeClip("sample", bytes);
    ASSERT_TRUE(whileSounding);
    EXPECT_NE(whileSounding->handle, first->handle);
    EXPECT_TRUE(device.IsPlaying(sounding)) << "the sounding copy was replaced under it";
    EXPECT_NE(device.Play(whileSounding->handle, 1, false), 0u);
}

// More sounds at once than the mixer has channels (a child tapping fast, or a script running
// ahead of the clock): the oldest that ends by itself gives way; a looping one never does.
TEST_F(SdlAudioDeviceTest, WithEveryChannelBusyTheOldestEndingSoundGivesWayToTheNewOne) {
    SdlAudioDevice device = Device(SdlAudioDevice::kDecodedBudget);
    ASSERT_TRUE(device.ok());
    const PlaybackHandle music = device.Play(device.LoadClip(Name(0))->handle, 1, true);
    ASSERT_NE(music, 0u);
    const ClipHandle tap = device.LoadClip(Name(1))->handle;
    std::vector<PlaybackHandle> taps;
    for (int i = 0; i < 100; ++i) {
        taps.push_back(device.Play(tap, 1, false));
        ASSERT_NE(taps.back(), 0u) << "tap " << i << " was dropped";
        EXPECT_TRUE(device.IsPlaying(taps.back())) << "tap " << i;
    }
    EXPECT_TRUE(device.IsPlaying(music)) << "the looping sound gave way";
    EXPECT_FALSE(device.IsPlaying(taps.front())) << "the first tap should have given way";
    EXPECT_TRUE(device.IsPlaying(taps[90]));
}

// Whether SDL_mixer is mapped into this process.
bool MixerMapped() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("libSDL2_mixer") != std::string::npos) return true;
    return false;
}

// A machine whose sound device does not open (the disk driver with nowhere to write stands in for
// one without a sound card) gets no sound and loads none of SDL_mixer's libraries.
TEST_F(SdlAudioDeviceTest, WithoutADeviceThatOpensNoSoundAndNoMixerLoaded) {
    // Run alone, as ctest runs each test; after another test of this program loaded it, only the
    // sound is checked.
    const bool mixerBefore = MixerMapped();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (m_assets.root() / "no-such-folder" / "sound.raw").c_str(), 1);
    SdlAudioDevice device = Device(kSecondDecoded);
    unsetenv("SDL_DISKAUDIOFILE");
    EXPECT_FALSE(device.ok());
    EXPECT_FALSE(device.LoadClip(Name(0)));
    EXPECT_EQ(device.Play(1, 1, false), 0u);
    if (!mixerBefore) {
        EXPECT_FALSE(MixerMapped());
    }
}

}  // namespace
}  // namespace meadow
