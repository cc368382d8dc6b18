/*
 * Builds a music template from four fixed clip paths, with the control mode that follows the
 * preference.
 */
#include "alphabet/common/alphabet_music.h"

#include "frame/kit/music.h"

namespace meadow {

Template AlphabetMusicTemplate() {
    return MusicTemplate({"Sounds/Music/Twinkle", "Sounds/Music/MaryLamb", "Sounds/Music/RowBoat",
                          "Sounds/Music/FrereJacques"},
                         MusicControl::FollowsThePreference);
}

}  // namespace meadow
