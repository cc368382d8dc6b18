/*
 * Checks an audio device that takes calls before the real sound device is there and hands
 * everything over once that one is attached. Until then it answers from a length reader and a
 * clock, both supplied here, so silent playbacks end when the clock passes their length. Attach
 * passes on the clips and starts what would still be sounding. Handles given out earlier must keep
 * working afterwards, though the fake real device numbers its own differently.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "platform/audio/deferred_audio_device.h"

namespace meadow {
namespace {

class DeferredLengths : public ClipLengthReader {
public:
    std::optional<double> ResourceLength(std::string_view path) override {
        if (path == "Music/track") return 60.0;
        if (path == "Sounds/voice") return 2.0;
        if (path == "Sounds/tap") return 0.2;
        return std::nullopt;
    }
    std::optional<double> BytesLength(std::string_view, std::string_view bytes) override {
        if (bytes != "WAV") return std::nullopt;
        return 1.0;
    }
};

// The sound device once it opens: what it was asked, and its own handles (numbered from 100).
class OpenedDevice : public AudioDevice {
public:
    struct Playing {
        std::string clip;
        float volume;
        bool loop;
        bool stopped = false;
    };
    std::vector<std::string> loaded;
    std::map<PlaybackHandle, Playing> plays;

    std::optional<DeviceClip> LoadClip(std::string_view path) override {
        loaded.emplace_back(path);
        // The path is added first, so the first clip gets handle 101; Play subtracts 101 to find
        // its name again. The length of 9 differs from those DeferredLengths gives, which shows
        // who answered.
        return DeviceClip{static_cast<ClipHandle>(100 + loaded.size()), 9};
    }
    std::optional<DeviceClip> DecodeClip(std::string name, std::string_view bytes) override {
        loaded.push_back(name + "=" + std::string(bytes));
        return DeviceClip{static_cast<ClipHandle>(100 + loaded.size()), 9};
    }
    PlaybackHandle Play(ClipHandle clip, float volume, bool loop) override {
        const PlaybackHandle handle = 500 + plays.size();
        plays[handle] = {loaded[clip - 101], volume, loop};
        return handle;
    }
    // The lookup throws for a handle this device never gave out, so passing on an untranslated
    // early handle fails the test.
    void Stop(PlaybackHandle p) override { plays.at(p).stopped = true; }
    void SetVolume(PlaybackHandle p, float volume) override { plays.at(p).volume = volume; }
    bool IsPlaying(PlaybackHandle p) const override { return plays.count(p) && !plays.at(p).stopped; }
};

class DeferredAudioTest : public ::testing::Test {
protected:
    // The device reads the time through a lambda that refers to this field, so a case moves the
    // clock by assigning to it.
    double now = 0;
    DeferredAudioDevice device{std::make_unique<DeferredLengths>(), [this] { return now; }};
};

TEST_F(DeferredAudioTest, BeforeTheDeviceOpensClipsHaveTheirLengthsAndPlaySilentlyUntilTheyWouldEnd) {
    const auto voice = device.LoadClip("Sounds/voice");
    ASSERT_TRUE(voice);
    EXPECT_DOUBLE_EQ(voice->lengthSeconds, 2.0);
    EXPECT_EQ(device.LoadClip("Sounds/voice")->handle, voice->handle);
    EXPECT_FALSE(device.LoadClip("Sounds/none"));
    EXPECT_DOUBLE_EQ(device.DecodeClip("sample", "WAV")->lengthSeconds, 1.0);

    const PlaybackHandle once = device.Play(voice->handle, 1, false);
    const PlaybackHandle looping = device.Play(device.LoadClip("Sounds/tap")->handle, 1, true);
    // The voice lasts 2.0 s from time 0, so it plays at 1.9 and is over at 2.1. The 0.2 s tap
    // loops and goes on until it is stopped.
    now = 1.9;
    EXPECT_TRUE(device.IsPlaying(once));
    now = 2.1;
    EXPECT_FALSE(device.IsPlaying(once));
    EXPECT_TRUE(device.IsPlaying(looping));
    device.Stop(looping);
    EXPECT_FALSE(device.IsPlaying(looping));
}

TEST_F(DeferredAudioTest, WhenTheDeviceOpensItGetsEveryClipAndWhatIsStillSoundingStartsOnIt) {
    const ClipHandle music = device.LoadClip("Music/track")->handle;
    const ClipHandle voice = device.LoadClip("Sounds/voice")->handle;
    const ClipHandle tap = device.LoadClip("Sounds/tap")->handle;
    const ClipHandle sample = device.DecodeClip("sample", "WAV")->handle;
    const PlaybackHandle song = device.Play(music, 0.5f, true);
    const PlaybackHandle speaking = device.Play(voice, 1, false);
    device.Play(tap, 1, false);  // over before the device opens
    const PlaybackHandle stopped = device.Play(sample, 1, false);
    device.Stop(stopped);
    device.SetVolume(song, 0.25f);
    now = 0.5;

    auto opened = std::make_unique<OpenedDevice>();
    OpenedDevice& real = *opened;
    device.Attach(std::move(opened));
    // Every clip is passed on in the order it was loaded, even those that are not sounding. The
    // decoded one arrives with its bytes, so they have to be kept until now.
    EXPECT_EQ(real.loaded, (std::vector<std::string>{"Music/track", "Sounds/voice", "Sounds/tap", "sample=WAV"}));
    // Of four playbacks two are left at 0.5 s: the 0.2 s tap has run out and the sample was
    // stopped.
    ASSERT_EQ(real.plays.size(), 2u);
    std::map<std::string, OpenedDevice::Playing> byClip;
    for (const auto& [handle, p] : real.plays) byClip[p.clip] = p;
    EXPECT_TRUE(byClip.at("Music/track").loop);
    // The latest volume counts, not the 0.5 the song was started with.
    EXPECT_FLOAT_EQ(byClip.at("Music/track").volume, 0.25f);
    EXPECT_FALSE(byClip.at("Sounds/voice").loop);

    // The handles given out before work on the device now.
    EXPECT_TRUE(device.IsPlaying(song));
    EXPECT_TRUE(device.IsPlaying(speaking));
    device.Stop(song);
    EXPECT_FALSE(device.IsPlaying(song));
    // Only the song may be stopped here, which shows that the early handle reached the right
    // playback.
    for (const auto& [handle, p] : real.plays) EXPECT_EQ(p.stopped, p.clip == "Music/track") << p.clip;
    // And what comes after goes straight through.
    const PlaybackHandle again = device.Play(tap, 0.7f, false);
    EXPECT_TRUE(device.IsPlaying(again));
    // The tap's early clip handle now starts a third playback on the real device, beside the song
    // and the voice.
    EXPECT_EQ(real.plays.size(), 3u);
    const auto fresh = device.LoadClip("Sounds/new");
    ASSERT_TRUE(fresh);
    EXPECT_DOUBLE_EQ(fresh->lengthSeconds, 9);  // the device's own length
    EXPECT_EQ(real.loaded.back(), "Sounds/new");
}

}  // namespace
}  // namespace meadow
