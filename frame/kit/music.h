#pragma once
// A suite's music object, "LoopBGSoundManager": the template every screen controller of the suite
// keeps in its m_LoopBGSoundManager, so whichever screen comes first makes the one persistent
// player. It loops one of the suite's tracks at a time; each PlayAudio moves on to the next, the
// first play being the first track.
//
// Who starts and stops it is the suite's to say:
// - MusicControl::FollowsThePreference: the object follows the stored music choice itself,
//   playing while it is on (from the start) and stopping when it goes off, so a screen's sound
//   button only flips the choice and the music really does go quiet (the alphabet suite);
// - MusicControl::ByTheScreens: the screens call PlayAudio and StopAudio themselves (the memory
//   suite's home plays it on every visit and its music button starts and stops it).
//
//   screen->m_LoopBGSoundManager = MusicTemplate({"Sounds/Music/Twinkle", ...}, MusicControl::ByTheScreens);

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/template.h"

namespace meadow {

enum class MusicControl { FollowsThePreference, ByTheScreens };

// `tracks` are clip resource paths, in play order.
Template MusicTemplate(std::vector<std::string> tracks, MusicControl control);

// On a music object that follows the preference: plays or stops it whenever Settings.isGameMusic
// changes (and at the start).
class MusicFollowsPreference : public Component {
public:
    void Update() override;

private:
    bool m_playing = false;
};

}  // namespace meadow
