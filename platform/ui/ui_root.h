#pragma once
// The UI root scales its object so the screen is 720 UI units high and at least 960 wide:
// activeHeight = max(720, 960 / aspect), one UI unit = 2 / activeHeight world units, so an
// orthographic camera of size 1 on the root sees exactly the UI. A UI unit is a pixel at 720p.

#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/camera.h"

namespace meadow {

class World;
class GameObject;

// The layer UI objects live on and the UI camera renders: the default one, so objects made
// under the root need no layer of their own.
inline constexpr int kUILayer = 0;
inline constexpr float kUIHeight = 720;
inline constexpr float kUIMinWidth = 960;

class UIRoot : public Component {
public:
    // Height of the screen in UI units.
    float activeHeight() const;
    // Width and height of the screen in UI units.
    Vec2 size() const;
    // The screen rectangle in the root's local space (UI units, centred on the root).
    Rect localRect() const;
    void GetWorldCorners(Vec3 (&corners)[4]) const;

    float pixelsPerUnit() const;
    Vec2 UnitsToPixels(Vec2 units) const { return units * pixelsPerUnit(); }
    Vec2 PixelsToUnits(Vec2 pixels) const { return pixels * (1 / pixelsPerUnit()); }

    // Applies the scale for the current screen size (the layout phase does this every frame).
    void UpdateScale();

    Camera* camera() const { return m_camera.Get(); }
    void SetCamera(Camera* camera) { m_camera = camera; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Camera> m_camera;
};

// The standard root every scene uses: an object with a UIRoot, and under it an orthographic
// camera of size 1 that renders the UI layer.
UIRoot& MakeUIRoot(World& world, std::string name = "UI Root");

// Screen pixels (origin lower left) of a world point, through the camera that renders `layer`.
std::optional<Vec2> WorldToScreen(World& world, int layer, Vec3 worldPoint);
// The centre of an object on the screen: the middle of its widget or panel rectangle, else its
// position; nullopt when no camera renders its layer.
std::optional<Vec2> ScreenCenterOf(GameObject& object);

}  // namespace meadow
