#pragma once
// A picture of part of the screen, drawn by the world's cameras as they stand, encoded as PNG.
// The backends draw it offscreen; the headless services have none, and capture nothing.

#include <optional>
#include <string>

#include "platform/core/math.h"

namespace meadow {

class World;

class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    // `area`: screen pixels, origin at the lower left, clipped to the screen. Nothing when the
    // picture cannot be drawn or the area holds no pixel.
    virtual std::optional<std::string> CapturePng(World& world, Rect area) = 0;
};

class NoScreenCapture : public ScreenCapture {
public:
    std::optional<std::string> CapturePng(World& world, Rect area) override;
};

}  // namespace meadow
