/*
 * Turns a pointer press into one log line by taking the screen point through the camera for this
 * object's layer, then through the object's inverse transform.
 */
#include "alphabet/letters/touch_position_log.h"

#include <cstdio>

#include "platform/core/world.h"
#include "platform/io/log.h"
#include "platform/render/camera.h"

namespace meadow {

void MyInputePossition::Update() {
    World& world = gameObject().world();
    if (!world.input().GetPointerDown()) return;
    const Camera* camera = Camera::ForLayer(world, gameObject().layer());
    if (!camera) return;
    const Vec2 screen = world.input().pointerPosition();
    const Vec3 inWorld = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    const Vec3 local = transform().InverseTransformPoint(inWorld);
    // A longer line is cut to 159 characters plus the terminating null.
    char line[160];
    std::snprintf(line, sizeof line, "Pointer screen (%.1f, %.1f) world (%.4f, %.4f) local (%.1f, %.1f)", screen.x,
                  screen.y, inWorld.x, inWorld.y, local.x, local.y);
    log::Info(line);
}

}  // namespace meadow
