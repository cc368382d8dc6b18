/*
 * Keeps one current device and a cache of clips by path behind static functions. A clip carries
 * the generation of the device that made its handle; playing goes through HandleFor, which
 * compares it with the current generation and loads the clip again by path on a mismatch.
 * SetDevice changes device, cache and generation together.
 */
#include "platform/audio/audio.h"

#include <map>
#include <memory>

#include "platform/audio/recording_audio_device.h"

namespace meadow {
namespace {

struct AudioState {
    std::unique_ptr<AudioDevice> device = std::make_unique<RecordingAudioDevice>();
    // Starts at 1, so a default AudioClip, with generation 0, matches no device.
    std::uint64_t generation = 1;
    std::map<std::string, ClipPtr, std::less<>> clips;  // by resource path, on the current device
};

AudioState& state() {
    static AudioState s;
    return s;
}

ClipPtr MakeClip(std::string path, const DeviceClip& loaded) {
    return std::make_shared<const AudioClip>(AudioClip{std::move(path), loaded.lengthSeconds, loaded.handle,
                                                       state().generation});
}

}  // namespace

AudioDevice& Audio::Device() { return *state().device; }

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
    AudioState& s = state();
    s.clips.clear();
    s.device = device ? std::move(device) : std::make_unique<RecordingAudioDevice>();
    // A clip stamped 1 stops matching once this reaches 2, so its old handle number is not passed
    // to the new device.
    ++s.generation;
}

std::uint64_t Audio::DeviceGeneration() { return state().generation; }

ClipPtr Audio::LoadClip(std::string_view resourcePath) {
    AudioState& s = state();
    // The entry found may be nullptr, left by an earlier miss.
    if (auto it = s.clips.find(resourcePath); it != s.clips.end()) return it->second;
    ClipPtr clip;
    if (auto loaded = s.device->LoadClip(resourcePath)) clip = MakeClip(std::string(resourcePath), *loaded);
    // A miss is kept too, so a clip asked for every frame is looked for (and logged) once.
    s.clips.emplace(std::string(resourcePath), clip);
    return clip;
}

ClipPtr Audio::DecodeClip(std::string name, std::string_view bytes) {
    if (auto decoded = state().device->DecodeClip(name, bytes)) return MakeClip(std::move(name), *decoded);
    return nullptr;
}

ClipHandle Audio::HandleFor(const AudioClip& clip) {
    if (clip.deviceGeneration == state().generation) return clip.handle;
    // The caller's clip is const and keeps its old stamp, so later calls come this way again and
    // are answered from the cache.
    const ClipPtr reloaded = LoadClip(clip.path);
    return reloaded ? reloaded->handle : 0;
}

void Audio::PlayClipAtPoint(std::string_view resourcePath, Vec3 position, float volume) {
    PlayClipAtPoint(LoadClip(resourcePath), position, volume);
}

void Audio::PlayClipAtPoint(const ClipPtr& clip, Vec3 /*position*/, float volume) {
    if (!clip) return;
    if (const ClipHandle handle = HandleFor(*clip)) state().device->Play(handle, volume, false);
}

}  // namespace meadow
