#pragma once
// SDL_mixer, loaded when the sound device is opened (after the first frame) rather than linked
// into the program: with it come some twenty libraries (a MIDI synthesiser, its sound servers and
// codecs) that every start would load and map, sound card or not.

#include <SDL_mixer.h>

namespace meadow {

struct MixerLibrary {
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;

    // The library, loaded the first time; nullptr (the reason in SDL_GetError) when it cannot be.
    // It stays loaded for the rest of the run.
    static const MixerLibrary* Get();
};

}  // namespace meadow
