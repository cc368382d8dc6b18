#include "platform/backend/sdl/sdl_audio_device.h"

#include <algorithm>
#include <cmath>

#include "platform/io/log.h"

namespace meadow {
namespace {

constexpr int kStartChannels = 16;
constexpr int kMostChannels = 64;

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudioDevice::SdlAudioDevice(AssetLookup::Finder resource) : m_resource(std::move(resource)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Warning(std::string("no sound: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::Warning(std::string("no sound: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_open = true;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    m_bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    m_channelHolder.assign(static_cast<std::size_t>(Mix_AllocateChannels(kStartChannels)), 0);
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!m_open) return;
    Mix_HaltChannel(-1);
    m_clips.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::SetPaused(bool paused) {
    if (!m_open) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

std::optional<DeviceClip> SdlAudioDevice::Keep(Mix_Chunk* chunk, std::string_view name) {
    if (!chunk) {
        log::WarningOnce("undecodable clip:" + std::string(name),
                         "cannot decode the clip " + std::string(name) + ": " + Mix_GetError());
        return std::nullopt;
    }
    m_clips.push_back({std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk), m_bytesPerSecond > 0 ? chunk->alen / m_bytesPerSecond : 0});
    return DeviceClip{static_cast<ClipHandle>(m_clips.size()), m_clips.back().length};
}

std::optional<DeviceClip> SdlAudioDevice::LoadClip(std::string_view resourcePath) {
    if (auto it = m_byPath.find(resourcePath); it != m_byPath.end())
        return DeviceClip{it->second, m_clips[it->second - 1].length};
    if (!m_open || !m_resource) return std::nullopt;
    const auto file = m_resource(resourcePath);
    if (!file) return std::nullopt;
    auto clip = Keep(Mix_LoadWAV(file->c_str()), resourcePath);
    if (clip) m_byPath.emplace(std::string(resourcePath), clip->handle);
    return clip;
}

std::optional<DeviceClip> SdlAudioDevice::DecodeClip(std::string name, std::string_view bytes) {
    if (!m_open || bytes.empty()) return std::nullopt;
    return Keep(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), name);
}

PlaybackHandle SdlAudioDevice::Play(ClipHandle clip, float volume, bool loop) {
    if (!m_open || clip == 0 || clip > m_clips.size()) return 0;
    Mix_Chunk* chunk = m_clips[clip - 1].chunk.get();
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 && m_channelHolder.size() < kMostChannels) {
        m_channelHolder.resize(static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(m_channelHolder.size()) * 2)), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0) {
        log::WarningOnce("audio channels", "every sound channel is busy; a sound was dropped");
        return 0;
    }
    Mix_Volume(channel, MixVolume(volume));
    const auto slot = static_cast<std::size_t>(channel);
    m_channelOf.erase(m_channelHolder[slot]);
    const PlaybackHandle playback = m_nextPlayback++;
    m_channelHolder[slot] = playback;
    m_channelOf[playback] = channel;
    return playback;
}

int SdlAudioDevice::ChannelOf(PlaybackHandle playback) const {
    auto it = m_channelOf.find(playback);
    return it == m_channelOf.end() ? -1 : it->second;
}

void SdlAudioDevice::Stop(PlaybackHandle playback) {
    if (const int channel = ChannelOf(playback); channel >= 0 && Mix_Playing(channel)) Mix_HaltChannel(channel);
}

void SdlAudioDevice::SetVolume(PlaybackHandle playback, float volume) {
    if (const int channel = ChannelOf(playback); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

bool SdlAudioDevice::IsPlaying(PlaybackHandle playback) const {
    const int channel = ChannelOf(playback);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace meadow
