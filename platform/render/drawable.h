#pragma once
// Components that draw (widgets, lines, particles) and components that group what is drawn
// below them (panels: alpha, depth, clipping).

#include <string_view>

#include "platform/core/math.h"

namespace meadow {

class DrawCollector;

class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void CollectDraws(DrawCollector& collector) = 0;
    // Used to break ties between rays that hit at the same distance.
    virtual int drawDepth() const { return 0; }
};

class DrawGroup {
public:
    virtual ~DrawGroup() = default;
    virtual float groupAlpha() const = 0;
    virtual int groupDepth() const = 0;
    // A world-space rectangle that clips everything below, when the group clips.
    virtual bool groupClip(Vec3& /*minWorld*/, Vec3& /*maxWorld*/) const { return false; }
};

// Sorting layers of lines and effects: the default one, and "foreground" above the UI.
inline int SortingLayerId(std::string_view name) { return name == "foreground" ? 1 : 0; }

}  // namespace meadow
