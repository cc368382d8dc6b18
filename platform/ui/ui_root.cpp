/*
 * Maps between UI units, world space and screen pixels, and builds the standard root with its
 * camera. Sizes are worked out from the world's current screen size on each call, with
 * activeHeight as the base for the others. Only the object's scale is stored, so UpdateScale has
 * to run again after the screen size changes.
 */
#include "platform/ui/ui_root.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/ui/layout_system.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_rect.h"

namespace meadow {

float UIRoot::activeHeight() const {
    const Vec2 screen = gameObject().world().screenSize();
    // Guards the division below while the screen has no size.
    if (screen.x <= 0 || screen.y <= 0) return kUIHeight;
    // A 1280 by 720 screen needs only 540 for the minimum width, so 720 wins. A 600 by 1200 screen
    // gives 960 * 1200 / 600 = 1920, and size() then gets a width of exactly 960.
    return std::max(kUIHeight, kUIMinWidth * screen.y / screen.x);
}

Vec2 UIRoot::size() const {
    const Vec2 screen = gameObject().world().screenSize();
    const float height = activeHeight();
    // With no screen height there is no aspect to apply, so the area is taken as square.
    return {screen.y > 0 ? height * screen.x / screen.y : height, height};
}

Rect UIRoot::localRect() const {
    const Vec2 s = size();
    // Starts half the size to the left and below, which puts the root's origin in the middle of
    // the screen.
    return {-s.x / 2, -s.y / 2, s.x, s.y};
}

void UIRoot::GetWorldCorners(Vec3 (&corners)[4]) const {
    const Rect r = localRect();
    const Mat4 toWorld = transform().LocalToWorld();
    corners[0] = toWorld.TransformPoint({r.x, r.y, 0});
    corners[1] = toWorld.TransformPoint({r.x, r.y + r.height, 0});
    corners[2] = toWorld.TransformPoint({r.x + r.width, r.y + r.height, 0});
    corners[3] = toWorld.TransformPoint({r.x + r.width, r.y, 0});
}

// A screen 1080 pixels high showing 720 units gives 1.5 pixels per unit.
float UIRoot::pixelsPerUnit() const { return gameObject().world().screenSize().y / activeHeight(); }

void UIRoot::UpdateScale() {
    // An orthographic size is half the visible height, so the camera of size 1 sees 2 world units.
    // At 720 units the top edge, 360, lands at 360 * 2 / 720 = 1.
    const float s = 2 / activeHeight();
    transform().SetLocalScale({s, s, s});
}

void UIRoot::Awake() {
    // The UI's frame phases exist from the first root on.
    World& world = gameObject().world();
    UIEventSystem::Of(world);
    LayoutSystem::Of(world);
    UpdateScale();
}

void UIRoot::OnEnable() { LayoutSystem::Of(gameObject().world()).Add(*this); }

void UIRoot::OnDisable() { LayoutSystem::Of(gameObject().world()).Remove(*this); }

UIRoot& MakeUIRoot(World& world, std::string name) {
    // Held until the function returns, so the root and its camera are put together within one
    // build scope.
    World::BuildScope scope(world);
    GameObject& object = world.CreateObject(std::move(name));
    object.SetLayer(kUILayer);
    auto* root = object.AddComponent<UIRoot>();
    GameObject& cameraObject = object.AddChild("Camera");
    cameraObject.SetLayer(kUILayer);
    auto* camera = cameraObject.AddComponent<Camera>();
    camera->orthographicSize = 1;
    camera->cullingMask = 1u << kUILayer;
    root->SetCamera(camera);
    return *root;
}

std::optional<Vec2> WorldToScreen(World& world, int layer, Vec3 worldPoint) {
    const Camera* camera = Camera::ForLayer(world, layer);
    if (!camera) return std::nullopt;
    const Vec3 screen = camera->WorldToScreenPoint(worldPoint);
    return Vec2{screen.x, screen.y};
}

std::optional<Vec2> ScreenCenterOf(GameObject& object) {
    Vec3 centre = object.transform().position();
    if (auto* rect = object.GetComponent<UIRect>()) {
        Vec3 corners[4];
        rect->GetWorldCorners(corners);
        // The midpoint of two opposite corners is the rectangle's centre whatever its pivot,
        // whereas the object's position sits at the pivot.
        centre = (corners[0] + corners[2]) * 0.5f;
    }
    return WorldToScreen(object.world(), object.layer(), centre);
}

}  // namespace meadow
