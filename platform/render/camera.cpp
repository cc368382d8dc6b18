/*
 * Converts between world units and pixels for an unrotated orthographic camera, and finds cameras
 * in a world. Both conversions measure from the centre of the pixel rectangle, where the camera's
 * position falls, and share one scale taken from the rectangle's height, so x and y never stretch
 * apart. ForLayer depends on the ascending depth order that All returns.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/core/world.h"

namespace meadow {
namespace {
constexpr float kRayStartDistance = 1000;
}  // namespace

Rect Camera::PixelRect() const {
    if (!targetTexture.empty()) return {0, 0, targetSize.x, targetSize.y};
    const Vec2 screen = gameObject().world().screenSize();
    return {viewport.x * screen.x, viewport.y * screen.y, viewport.width * screen.x, viewport.height * screen.y};
}

float Camera::WorldPerPixel() const {
    const Rect r = PixelRect();
    // With orthographicSize 5 and a height of 500, a pixel is 2 * 5 / 500 = 0.02 units. Without
    // height it is 0, so test before dividing by it.
    return r.height > 0 ? 2 * orthographicSize / r.height : 0;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Rect r = PixelRect();
    const float k = WorldPerPixel();
    const Vec3 eye = transform().position();
    return {eye.x + (screen.x - (r.x + r.width / 2)) * k, eye.y + (screen.y - (r.y + r.height / 2)) * k,
            eye.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Rect r = PixelRect();
    const float k = WorldPerPixel();
    const Vec3 eye = transform().position();
    if (k == 0) return {};
    return {r.x + r.width / 2 + (world.x - eye.x) / k, r.y + r.height / 2 + (world.y - eye.y) / k, world.z - eye.z};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    Vec3 origin = ScreenToWorldPoint({screen.x, screen.y, 0});
    // Orthographic: every ray is parallel to the view axis and starts well in front of the scene,
    // but not so far that float distances can no longer tell nearby depths apart.
    origin.z -= kRayStartDistance;
    return {origin, {0, 0, 1}};
}

std::vector<Camera*> Camera::All(World& world) {
    std::vector<Camera*> cameras;
    for (auto& root : world.roots())
        for (Camera* c : root->GetComponentsInChildren<Camera>()) cameras.push_back(c);
    // Stable, so cameras of equal depth keep their scene order, and ForLayer, whose last match
    // wins, takes the later one.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Camera* Camera::ForLayer(World& world, int layer) {
    Camera* best = nullptr;
    for (Camera* c : All(world))
        if (c->enabled() && c->targetTexture.empty() && c->RendersLayer(layer)) best = c;
    return best;
}

}  // namespace meadow
