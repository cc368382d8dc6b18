#pragma once
// The memory suite's music: the nursery tunes in turn, a track further on at every play. The memory
// home plays it itself on every visit, and its music button starts and stops it.

#include "platform/core/template.h"

namespace meadow {

Template MemoryMusicTemplate();

}  // namespace meadow
