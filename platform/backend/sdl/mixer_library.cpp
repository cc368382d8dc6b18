/*
 * Opens the SDL_mixer shared object at run time and fills a table of function pointers from it,
 * all or nothing. Callers reach the mixer through the table that Get returns.
 */
#include "platform/backend/sdl/mixer_library.h"

#include <SDL.h>

namespace meadow {
namespace {

template <class Function>
bool Find(void* library, const char* name, Function& into) {
    // The cast takes its type from the member passed in, so the name must be that member's own
    // function.
    into = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    return into != nullptr;
}

}  // namespace

const MixerLibrary* MixerLibrary::Get() {
    // The initialiser runs once, so a failed load is remembered too: later calls return nullptr
    // without trying again.
    static const MixerLibrary* loaded = [] {
        static MixerLibrary mixer;
        void* library = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
        if (!library) return static_cast<const MixerLibrary*>(nullptr);
        const bool all = Find(library, "Mix_OpenAudio", mixer.OpenAudio) &&
                         Find(library, "Mix_CloseAudio", mixer.CloseAudio) &&
                         Find(library, "Mix_QuerySpec", mixer.QuerySpec) &&
                         Find(library, "Mix_AllocateChannels", mixer.AllocateChannels) &&
                         Find(library, "Mix_LoadWAV_RW", mixer.LoadWAV_RW) &&
                         Find(library, "Mix_FreeChunk", mixer.FreeChunk) &&
                         Find(library, "Mix_PlayChannelTimed", mixer.PlayChannelTimed) &&
                         Find(library, "Mix_HaltChannel", mixer.HaltChannel) &&
                         Find(library, "Mix_Volume", mixer.Volume) && Find(library, "Mix_Playing", mixer.Playing) &&
                         Find(library, "Mix_Pause", mixer.Pause) && Find(library, "Mix_Resume", mixer.Resume);
        if (!all) {
            // Pointers found before the missing one dangle after this, so the table must not be
            // handed out.
            SDL_UnloadObject(library);
            return static_cast<const MixerLibrary*>(nullptr);
        }
        return static_cast<const MixerLibrary*>(&mixer);
    }();
    return loaded;
}

}  // namespace meadow
