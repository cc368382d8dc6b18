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
    m_mix = MixerLibrary::Get();
    if (!m_mix) {
        log::Warning(std::string("no sound: SDL_mixer cannot be loaded: ") + SDL_GetError());
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Warning(std::string("no sound: ") + SDL_GetError());
        return;
    }
    if (m_mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::Warning(std::string("no sound: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_open = true;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    m_mix->QuerySpec(&frequency, &format, &channels);
    m_bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    m_channelHolder.assign(static_cast<std::size_t>(m_mix->AllocateChannels(kStartChannels)), 0);
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!m_open) return;
    m_mix->HaltChannel(-1);
    m_clips.clear();
    m_mix->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::SetPaused(bool paused) {
    if (!m_open) return;
    if (paused)
        m_mix->Pause(-1);
    else
        m_mix->Resume(-1);
}

std::optional<DeviceClip> SdlAudioDevice::Keep(Mix_Chunk* chunk, std::string_view name) {
    if (!chunk) {
        log::WarningOnce("undecodable clip:" + std::string(name),
                         "cannot decode the clip " + std::string(name) + ": " + SDL_GetError());
        return std::nullopt;
    }
    m_clips.push_back({std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk, ChunkDeleter{m_mix->FreeChunk}),
                       m_bytesPerSecond > 0 ? chunk->alen / m_bytesPerSecond : 0});
    return DeviceClip{static_cast<ClipHandle>(m_clips.size()), m_clips.back().length};
}

std::optional<DeviceClip> SdlAudioDevice::LoadClip(std::string_view resourcePath) {
    if (auto it = m_byPath.find(resourcePath); it != m_byPath.end())
        return DeviceClip{it->second, m_clips[it->second - 1].length};
    if (!m_open || !m_resource) return std::nullopt;
    const auto file = m_resource(resourcePath);
    if (!file) return std::nullopt;
    auto clip = Keep(m_mix->LoadWAV_RW(SDL_RWFromFile(file->c_str(), "rb"), 1), resourcePath);
    if (clip) m_byPath.emplace(std::string(resourcePath), clip->handle);
    return clip;
}

std::optional<DeviceClip> SdlAudioDevice::DecodeClip(std::string name, std::string_view bytes) {
    if (!m_open || bytes.empty()) return std::nullopt;
    return Keep(m_mix->LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), name);
}

PlaybackHandle SdlAudioDevice::Play(ClipHandle clip, float volume, bool loop) {
    if (!m_open || clip == 0 || clip > m_clips.size()) return 0;
    Mix_Chunk* chunk = m_clips[clip - 1].chunk.get();
    int channel = m_mix->PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    if (channel < 0 && m_channelHolder.size() < kMostChannels) {
        m_channelHolder.resize(static_cast<std::size_t>(m_mix->AllocateChannels(static_cast<int>(m_channelHolder.size()) * 2)), 0);
        channel = m_mix->PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    }
    if (channel < 0) {
        log::WarningOnce("audio channels", "every sound channel is busy; a sound was dropped");
        return 0;
    }
    m_mix->Volume(channel, MixVolume(volume));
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
    if (const int channel = ChannelOf(playback); channel >= 0 && m_mix->Playing(channel)) m_mix->HaltChannel(channel);
}

void SdlAudioDevice::SetVolume(PlaybackHandle playback, float volume) {
    if (const int channel = ChannelOf(playback); channel >= 0) m_mix->Volume(channel, MixVolume(volume));
}

bool SdlAudioDevice::IsPlaying(PlaybackHandle playback) const {
    const int channel = ChannelOf(playback);
    return channel >= 0 && m_mix->Playing(channel) != 0;
}

}  // namespace meadow
