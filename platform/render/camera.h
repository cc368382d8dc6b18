#pragma once
// Orthographic cameras looking along +z. A camera renders the layers in its mask, to the screen
// or into a named render target that a texture widget can show. Cameras are not rotated.

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace meadow {

class World;

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};
};

class Camera : public Component {
public:
    float orthographicSize = 1;  // half the height seen, in world units
    unsigned cullingMask = ~0u;  // bit n: layer n
    int depth = 0;               // higher draws later, over lower ones
    bool clearColorBuffer = false;
    Color backgroundColor{0, 0, 0, 1};
    Rect viewport{0, 0, 1, 1};   // of the screen, 0..1 (ignored with a render target)
    std::string targetTexture;   // empty: the screen
    Vec2 targetSize{256, 256};   // pixels of the render target

    bool RendersLayer(int layer) const { return (cullingMask >> layer) & 1u; }

    // The pixel rectangle this camera draws into (screen pixels, origin lower left; or the target).
    Rect PixelRect() const;
    // Screen pixels (origin lower left); the depth is added to the camera's z.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    // World units per pixel.
    float WorldPerPixel() const;

    // The enabled screen camera of highest depth that renders `layer`, or nullptr.
    static Camera* ForLayer(World& world, int layer);
    static std::vector<Camera*> All(World& world);
};

}  // namespace meadow
