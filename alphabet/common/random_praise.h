#pragma once
// The praise of the alphabet activities: a draw r from 0 to 101 says "CheerUp" when r is a
// multiple of 3, else "Great" when it is a multiple of 5, else "well_done".

#include <string>

namespace meadow {

// The clip for a draw.
std::string PraiseClipFor(int r);

// Draws from the shared generator and plays the clip.
void PlayRandomPraise();

}  // namespace meadow
