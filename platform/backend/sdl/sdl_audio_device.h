#pragma once
// Sound through SDL_mixer (loaded once a sound device is seen to open, mixer_library.h): each clip
// decoded whole into memory, each playback on a mixer channel. Clips from the assets are kept
// decoded within a budget (clip_budget.h) and decoded again when they next play; a clip decoded
// from bytes under a name replaces the one decoded before under it.

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/clip_budget.h"
#include "platform/backend/sdl/mixer_library.h"
#include "platform/backend/sdl_render/asset_lookup.h"

namespace meadow {

class SdlAudioDevice : public AudioDevice {
public:
    // Opens the sound device; ok() tells whether there is one.
    // Some twenty voice clips and a music track, decoded.
    static constexpr std::size_t kDecodedBudget = 8 << 20;

    explicit SdlAudioDevice(AssetLookup::Finder resource, std::size_t decodedBudget = kDecodedBudget);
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

    // The bytes of sound held decoded now.
    std::size_t DecodedBytes() const;

private:
    struct ChunkDeleter {
        decltype(&Mix_FreeChunk) free;
        void operator()(Mix_Chunk* chunk) const { free(chunk); }
    };

    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

    // The asset's clip decoded, or nullptr (logged).
    ChunkPtr DecodeAsset(std::string_view resourcePath);
    ChunkPtr Decoded(Mix_Chunk* chunk, std::string_view name);
    std::optional<DeviceClip> Keep(ChunkPtr chunk, std::string path);
    // The asset clips over the budget, decoded no longer.
    void LetGoOverBudget();
    // The channel `playback` still holds, or -1.
    int ChannelOf(PlaybackHandle playback) const;
    bool Sounding(ClipHandle clip) const;
    // The channel of the sound started longest ago that ends by itself, or -1.
    int OldestEndingChannel() const;

    AssetLookup::Finder m_resource;
    const MixerLibrary* m_mix = nullptr;
    bool m_open = false;
    double m_bytesPerSecond = 0;
    struct Clip {
        ChunkPtr chunk;      // nullptr while let go
        double length;
        std::string path;    // the asset it is decoded from again; empty for one decoded from bytes
    };
    std::vector<Clip> m_clips;  // handle - 1
    std::map<std::string, ClipHandle, std::less<>> m_byPath;
    std::map<std::string, ClipHandle, std::less<>> m_byDecodedName;
    ClipBudget m_budget;
    struct Channel {
        PlaybackHandle playback = 0;  // the playback last started there
        ClipHandle clip = 0;
        bool loop = false;
    };
    std::vector<Channel> m_channels;  // per mixer channel
    std::map<PlaybackHandle, int> m_channelOf;
    PlaybackHandle m_nextPlayback = 1;
};

}  // namespace meadow
