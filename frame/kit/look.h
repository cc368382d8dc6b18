#pragma once
// The screens' shared look: ink colours and text sizes, so every screen reads alike.

#include "platform/core/math.h"

namespace meadow::look {

// Dark ink for text on the light pastel tiles and panels.
inline constexpr Color kInk{0x3D / 255.0f, 0x3B / 255.0f, 0x52 / 255.0f, 1};
// Text on the coloured pills and round buttons.
inline constexpr Color kOnColour{1, 1, 1, 1};
// Titles on the sky and the pale backgrounds.
inline constexpr Color kTitle{0.22f, 0.32f, 0.62f, 1};
// Quiet explanations under titles.
inline constexpr Color kQuiet{0.36f, 0.36f, 0.46f, 1};

inline constexpr float kTitleSize = 56;
inline constexpr float kTextSize = 30;
inline constexpr float kSmallTextSize = 24;
inline constexpr float kButtonTextSize = 36;
// Small print, out of the way (a version number).
inline constexpr float kSmallPrintSize = 18;

// Widget depths: background, screen content, what floats above it, overlays.
inline constexpr int kBackgroundDepth = -10;
inline constexpr int kContentDepth = 2;
inline constexpr int kAboveContentDepth = 10;
inline constexpr int kFingerDepth = 30;

}  // namespace meadow::look
