/*
 * Names the four tunes in order and leaves starting and stopping to the screens.
 */
#include "memory/common/memory_music.h"

#include "frame/kit/music.h"

namespace meadow {

Template MemoryMusicTemplate() {
    return MusicTemplate({"Sounds/Music/Twinkle", "Sounds/Music/MaryLamb", "Sounds/Music/RowBoat",
                          "Sounds/Music/FrereJacques"},
                         MusicControl::ByTheScreens);
}

}  // namespace meadow
