#pragma once
// The alphabet suite's music: four nursery tunes in turn, following the stored music choice (the
// home's and the menu's sound buttons only flip it). Every alphabet screen controller keeps this
// template in its m_LoopBGSoundManager.

#include "platform/core/template.h"

namespace meadow {

Template AlphabetMusicTemplate();

}  // namespace meadow
