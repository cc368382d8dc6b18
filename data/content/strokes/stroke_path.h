#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/content/strokes/stroke_point.h"

namespace meadow {

// A letter file or stroke path that cannot be read; the message says where.
class StrokeFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads one stroke path and samples it finely enough to look round at any size a screen shows.
// Commands, numbers separated by spaces, y upwards, angles in degrees counter-clockwise from +x:
//   M x y                      start of the stroke (a stroke of only M is a dot)
//   L x y                      straight line
//   C x1 y1 x2 y2 x y          cubic Bezier curve
//   A cx cy rx ry start sweep  elliptical arc around (cx, cy) from the angle start, turning by sweep
//                              (positive: counter-clockwise); it must begin at the current point,
//                              or it begins the stroke.
// Numbers are decimal, with a full stop whatever the locale, at most 10000 in size; a sweep is at most
// two turns. Anything else, and a path of more than 100000 sampled points, is a StrokeFormatError.
std::vector<StrokePoint> SampleStrokePath(std::string_view path);

}  // namespace meadow
