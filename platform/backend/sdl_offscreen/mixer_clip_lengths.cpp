/*
 * Measures clips by loading each as SDL_mixer music, asking for its duration and freeing it,
 * without playing it. The constructor opens the mixer on SDL's dummy driver, and m_open is set
 * only when both SDL audio and the mixer started. While it is false, queries return no length and
 * the destructor closes nothing.
 */
#include "platform/backend/sdl_offscreen/mixer_clip_lengths.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "platform/io/log.h"

namespace meadow {
namespace {

std::optional<double> LengthOf(Mix_Music* music, const std::string& what) {
    if (!music) {
        log::WarningOnce("undecodable clip:" + what, "cannot decode the clip " + what + ": " + Mix_GetError());
        return std::nullopt;
    }
    const double seconds = Mix_MusicDuration(music);
    // Freed before the duration is checked, so a clip of unknown length, reported as negative, is
    // released too.
    Mix_FreeMusic(music);
    if (seconds < 0) return std::nullopt;
    return seconds;
}

}  // namespace

MixerClipLengths::MixerClipLengths(AssetLookup::Finder resource) : m_resource(std::move(resource)) {
    // Whatever the environment asks for: the headless backend never makes a sound.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const int started = SDL_InitSubSystem(SDL_INIT_AUDIO);
    // The driver was chosen during the call above. Left set, the override would impose the dummy
    // driver on later audio starts in the process.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (started != 0) {
        log::Error(std::string("no dummy audio driver, clips have no length: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::Error(std::string("SDL_mixer does not open, clips have no length: ") + Mix_GetError());
        // Undone here because the destructor skips its cleanup while m_open is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_open = true;
}

MixerClipLengths::~MixerClipLengths() {
    if (!m_open) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<double> MixerClipLengths::ResourceLength(std::string_view resourcePath) {
    if (!m_open || !m_resource) return std::nullopt;
    const auto file = m_resource(resourcePath);
    if (!file) return std::nullopt;
    return LengthOf(Mix_LoadMUS(file->c_str()), std::string(resourcePath));
}

std::optional<double> MixerClipLengths::BytesLength(std::string_view name, std::string_view bytes) {
    if (!m_open || bytes.empty()) return std::nullopt;
    // The 1 hands the stream to SDL_mixer to close. The bytes need to last only until LengthOf has
    // freed the music.
    return LengthOf(Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), std::string(name));
}

}  // namespace meadow
