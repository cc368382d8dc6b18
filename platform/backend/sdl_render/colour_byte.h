#pragma once
// A colour channel of the engine (0..1) as SDL's byte.

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace meadow {

inline Uint8 ColourByte(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

}  // namespace meadow
