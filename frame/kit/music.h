#pragma once
// The suites' music objects: the template a screen controller keeps in its m_LoopBGSoundManager,
// so whichever screen comes first makes the one persistent player.
//
// In the alphabet suite the screens' sound buttons only flip the stored music preference; the music
// object itself follows it, starting the next track when music is switched on and stopping when it
// is switched off, so the button a child taps really does silence the music.

#include "platform/core/component.h"
#include "platform/core/template.h"

namespace meadow {

class Loop_BG_Sound_Manager;

Template AlphabetMusicTemplate();

// The memory suite's music object: the same tracks, without the follower. The memory home plays it
// itself, a track further on at every visit, and its music button starts and stops it.
Template MemoryMusicTemplate();

// On the music object: plays or stops it whenever Settings.isGameMusic changes (and at the start).
class MusicFollowsPreference : public Component {
public:
    void Update() override;

private:
    bool m_playing = false;
};

}  // namespace meadow
