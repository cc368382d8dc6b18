#pragma once

namespace meadow {

// A point of a letter stroke. In letter frames y grows upwards (baseline 0); box coordinates keep that.
struct StrokePoint {
    float x = 0;
    float y = 0;
};

inline bool operator==(StrokePoint a, StrokePoint b) { return a.x == b.x && a.y == b.y; }

float Distance(StrokePoint a, StrokePoint b);

// Direction from a to b in degrees, counter-clockwise from +x; 0 for equal points.
float AngleDegrees(StrokePoint from, StrokePoint to);

// Width and height of the box a letter is laid out in, in the caller's units (UI units, pixels ...).
struct BoxSize {
    float width = 0;
    float height = 0;
};

}  // namespace meadow
