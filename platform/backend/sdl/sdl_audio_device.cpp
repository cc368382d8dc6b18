/*
 * Decodes clips to memory and plays them on SDL_mixer channels. LoadClip and DecodeClip store a
 * chunk in m_clips and return a handle; Play puts that clip on a channel and returns a playback
 * handle, which Stop, SetVolume and IsPlaying resolve through m_channelOf. Chunks loaded from
 * resources count against a budget: they may be freed while silent and are decoded again by the
 * next Play. If the constructor fails, m_open stays false, and loading and playing return nothing.
 */
#include "platform/backend/sdl/sdl_audio_device.h"

#include <algorithm>
#include <cmath>

#include "platform/io/log.h"

namespace meadow {
namespace {

constexpr int kStartChannels = 16;
constexpr int kMostChannels = 64;

// Rounds to SDL_mixer's scale, where MIX_MAX_VOLUME is 128: 0.5 becomes 64, and anything above 1
// stays at 128.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// Whether a sound device opens, as SDL_mixer would open it; it is closed again.
bool SoundDeviceOpens() {
    SDL_AudioSpec wanted{}, got{};
    wanted.freq = 44100;
    wanted.format = MIX_DEFAULT_FORMAT;
    wanted.channels = 2;
    wanted.samples = 1024;
    // Allowing any change lets the device answer with its own format, so a mere mismatch with
    // `wanted` does not count as failure.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (device == 0) return false;
    SDL_CloseAudioDevice(device);
    return true;
}

}  // namespace

// Each early return after the subsystem has started quits it again, since the destructor does
// nothing unless m_open is set.
SdlAudioDevice::SdlAudioDevice(AssetLookup::Finder resource, std::size_t decodedBudget)
    : m_resource(std::move(resource)), m_budget(decodedBudget) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Warning(std::string("no sound: ") + SDL_GetError());
        return;
    }
    // Without a sound card SDL_mixer and the codec libraries it brings (a dozen, 2 MB) stay out.
    if (!SoundDeviceOpens()) {
        log::Warning(std::string("no sound: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_mix = MixerLibrary::Get();
    if (!m_mix) {
        log::Warning(std::string("no sound: SDL_mixer cannot be loaded: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
    // The device may have opened with another format than asked for, so the real one is used.
    // 44100 Hz, 2 channels and 16 bits make 176400 bytes per second.
    m_bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    m_channels.resize(static_cast<std::size_t>(m_mix->AllocateChannels(kStartChannels)));
}

// Undoes the constructor in reverse: playback stops, the chunks are freed while the mixer is still
// open, then the mixer and the subsystem close.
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

SdlAudioDevice::ChunkPtr SdlAudioDevice::Decoded(Mix_Chunk* chunk, std::string_view name) {
    if (!chunk)
        log::WarningOnce("undecodable clip:" + std::string(name),
                         "cannot decode the clip " + std::string(name) + ": " + SDL_GetError());
    return ChunkPtr(chunk, ChunkDeleter{m_mix->FreeChunk});
}

// Needs a loaded mixer even when the resource is not found, because the empty pointer carries its
// deleter too.
SdlAudioDevice::ChunkPtr SdlAudioDevice::DecodeAsset(std::string_view resourcePath) {
    const auto file = m_resource(resourcePath);
    if (!file) return ChunkPtr(nullptr, ChunkDeleter{m_mix->FreeChunk});
    // The 1 hands the stream to SDL_mixer, which closes it whether or not decoding succeeds.
    return Decoded(m_mix->LoadWAV_RW(SDL_RWFromFile(file->c_str(), "rb"), 1), resourcePath);
}

std::optional<DeviceClip> SdlAudioDevice::Keep(ChunkPtr chunk, std::string path) {
    if (!chunk) return std::nullopt;
    // At 176400 bytes per second, a chunk of 88200 bytes lasts 0.5 seconds.
    const double length = m_bytesPerSecond > 0 ? chunk->alen / m_bytesPerSecond : 0;
    m_clips.push_back({std::move(chunk), length, std::move(path)});
    // A handle is the index plus one, which leaves 0 for "no clip". Entries are not removed before
    // the destructor, so handles stay valid even when a chunk is let go.
    return DeviceClip{static_cast<ClipHandle>(m_clips.size()), length};
}

std::optional<DeviceClip> SdlAudioDevice::LoadClip(std::string_view resourcePath) {
    // The length is kept beside the chunk, so a known path is answered without decoding, even
    // after its chunk was freed.
    if (auto it = m_byPath.find(resourcePath); it != m_byPath.end())
        return DeviceClip{it->second, m_clips[it->second - 1].length};
    if (!m_open || !m_resource) return std::nullopt;
    auto clip = Keep(DecodeAsset(resourcePath), std::string(resourcePath));
    if (!clip) return std::nullopt;
    m_byPath.emplace(std::string(resourcePath), clip->handle);
    m_budget.Used(clip->handle, m_clips.back().chunk->alen);
    LetGoOverBudget();
    return clip;
}

std::optional<DeviceClip> SdlAudioDevice::DecodeClip(std::string name, std::string_view bytes) {
    if (!m_open || bytes.empty()) return std::nullopt;
    // The bytes are decoded into a chunk of its own during this call, so the caller's buffer need
    // not outlive it.
    ChunkPtr chunk = Decoded(m_mix->LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), name);
    if (!chunk) return std::nullopt;
    // The same sound fetched again (each tap of a sample button): in the place of the last one,
    // unless that one is still sounding.
    if (auto it = m_byDecodedName.find(name); it != m_byDecodedName.end() && !Sounding(it->second)) {
        Clip& clip = m_clips[it->second - 1];
        clip.length = m_bytesPerSecond > 0 ? chunk->alen / m_bytesPerSecond : 0;
        clip.chunk = std::move(chunk);
        return DeviceClip{it->second, clip.length};
    }
    // The empty path marks a clip that cannot be decoded again from a resource; Play keeps such
    // clips out of the budget. The name now leads to this newest clip, while an older one still
    // sounding keeps its handle and chunk.
    auto clip = Keep(std::move(chunk), {});
    m_byDecodedName[name] = clip->handle;
    return clip;
}

void SdlAudioDevice::LetGoOverBudget() {
    // Only the samples go; the path stays, so Play can bring them back.
    for (ClipHandle clip : m_budget.Over([this](ClipHandle c) { return Sounding(c); })) m_clips[clip - 1].chunk.reset();
}

PlaybackHandle SdlAudioDevice::Play(ClipHandle clip, float volume, bool loop) {
    if (!m_open || clip == 0 || clip > m_clips.size()) return 0;
    Clip& entry = m_clips[clip - 1];
    if (!entry.chunk) {
        entry.chunk = DecodeAsset(entry.path);
        if (!entry.chunk) return 0;
    }
    if (!entry.path.empty()) m_budget.Used(clip, entry.chunk->alen);
    Mix_Chunk* chunk = entry.chunk.get();
    // The first -1 picks any free channel, a loop count of -1 repeats without end, and the last -1
    // sets no time limit.
    int channel = m_mix->PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    // Doubling takes 16 channels to 32 and then 64, where growth stops.
    if (channel < 0 && m_channels.size() < kMostChannels) {
        m_channels.resize(static_cast<std::size_t>(m_mix->AllocateChannels(static_cast<int>(m_channels.size()) * 2)));
        channel = m_mix->PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    }
    if (channel < 0) {
        // Every channel busy (a flurry of taps): the oldest sound that ends by itself gives way;
        // a new sound matters more than the tail of an old one.
        if (const int oldest = OldestEndingChannel(); oldest >= 0)
            channel = m_mix->PlayChannelTimed(oldest, chunk, loop ? -1 : 0, -1);
    }
    if (channel < 0) {
        log::WarningOnce("audio channels", "every sound channel is busy with a looping sound; a sound was dropped");
        return 0;
    }
    // A channel keeps the volume of its last sound, so it is set for every new one.
    m_mix->Volume(channel, MixVolume(volume));
    Channel& slot = m_channels[static_cast<std::size_t>(channel)];
    // Forgets the channel's former playback, so that its old handle can no longer stop or change
    // the new sound.
    m_channelOf.erase(slot.playback);
    const PlaybackHandle playback = m_nextPlayback++;
    slot = {playback, clip, loop};
    m_channelOf[playback] = channel;
    // Must follow the slot's update: Sounding then already counts this clip as in use.
    LetGoOverBudget();
    return playback;
}

// Gives -1 for an unknown or replaced playback. With no device open the map is empty, so callers
// never reach the null m_mix.
int SdlAudioDevice::ChannelOf(PlaybackHandle playback) const {
    auto it = m_channelOf.find(playback);
    return it == m_channelOf.end() ? -1 : it->second;
}

void SdlAudioDevice::Stop(PlaybackHandle playback) {
    // An ended sound stays in the map until its channel is reused, hence the question whether it
    // still plays.
    if (const int channel = ChannelOf(playback); channel >= 0 && m_mix->Playing(channel)) m_mix->HaltChannel(channel);
}

void SdlAudioDevice::SetVolume(PlaybackHandle playback, float volume) {
    if (const int channel = ChannelOf(playback); channel >= 0) m_mix->Volume(channel, MixVolume(volume));
}

std::size_t SdlAudioDevice::DecodedBytes() const {
    std::size_t bytes = 0;
    for (const Clip& clip : m_clips)
        if (clip.chunk) bytes += clip.chunk->alen;
    return bytes;
}

// Playback numbers only rise, so the smallest is the oldest. Returns -1 when every channel loops.
int SdlAudioDevice::OldestEndingChannel() const {
    int oldest = -1;
    for (std::size_t channel = 0; channel < m_channels.size(); ++channel) {
        const Channel& c = m_channels[channel];
        if (!c.loop && (oldest < 0 || c.playback < m_channels[static_cast<std::size_t>(oldest)].playback))
            oldest = static_cast<int>(channel);
    }
    return oldest;
}

// A slot still names its clip after the sound has ended, so the mixer is asked as well.
bool SdlAudioDevice::Sounding(ClipHandle clip) const {
    for (std::size_t channel = 0; channel < m_channels.size(); ++channel)
        if (m_channels[channel].clip == clip && m_mix->Playing(static_cast<int>(channel)) != 0) return true;
    return false;
}

bool SdlAudioDevice::IsPlaying(PlaybackHandle playback) const {
    const int channel = ChannelOf(playback);
    return channel >= 0 && m_mix->Playing(channel) != 0;
}

}  // namespace meadow
