#pragma once
// Sound through SDL_mixer (loaded when the device opens, mixer_library.h): each clip decoded whole
// into memory, each playback on a mixer channel.

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/backend/sdl/mixer_library.h"
#include "platform/backend/sdl_render/asset_lookup.h"

namespace meadow {

class SdlAudioDevice : public AudioDevice {
public:
    // Opens the sound device; ok() tells whether there is one.
    explicit SdlAudioDevice(AssetLookup::Finder resource);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool ok() const { return m_open; }
    // While the app is in the background.
    void SetPaused(bool paused);

    std::optional<DeviceClip> LoadClip(std::string_view resourcePath) override;
    std::optional<DeviceClip> DecodeClip(std::string name, std::string_view bytes) override;
    PlaybackHandle Play(ClipHandle clip, float volume, bool loop) override;
    void Stop(PlaybackHandle playback) override;
    void SetVolume(PlaybackHandle playback, float volume) override;
    bool IsPlaying(PlaybackHandle playback) const override;

private:
    struct ChunkDeleter {
        decltype(&Mix_FreeChunk) free;
        void operator()(Mix_Chunk* chunk) const { free(chunk); }
    };

    std::optional<DeviceClip> Keep(Mix_Chunk* chunk, std::string_view name);
    // The channel `playback` still holds, or -1.
    int ChannelOf(PlaybackHandle playback) const;

    AssetLookup::Finder m_resource;
    const MixerLibrary* m_mix = nullptr;
    bool m_open = false;
    double m_bytesPerSecond = 0;
    struct Clip {
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
        double length;
    };
    std::vector<Clip> m_clips;  // handle - 1
    std::map<std::string, ClipHandle, std::less<>> m_byPath;
    std::vector<PlaybackHandle> m_channelHolder;  // per mixer channel: the playback last started there
    std::map<PlaybackHandle, int> m_channelOf;
    PlaybackHandle m_nextPlayback = 1;
};

}  // namespace meadow
