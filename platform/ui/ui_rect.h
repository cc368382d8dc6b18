#pragma once
// What widgets and panels share: a rectangle in the object's local space, and anchors that
// tie each side of it to a side of another rectangle (or the UI root's screen rectangle).
// Anchors are resolved every frame in the late layout phase, after tweens and before drawing.

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace meadow {

enum class Side { Left, Right, Bottom, Top };

class AnchorSide {
public:
    // Across the target's rectangle along this side's axis: 0 its left (bottom), 1 its right (top).
    float relative = 0;
    // Added after, in UI units of the anchored rectangle's parent.
    float absolute = 0;

    GameObject* target() const { return m_target.Get(); }
    explicit operator bool() const { return m_target.Get() != nullptr; }

private:
    friend class UIRect;
    Ref<GameObject> m_target;
};

class UIRect : public Component {
public:
    // Anchoring registers at once, even inside a build scope before the lifecycle has run, so
    // an object that never became active still lets go of the layout when it goes.
    ~UIRect() override;

    AnchorSide leftAnchor, rightAnchor, bottomAnchor, topAnchor;

    AnchorSide& anchor(Side side);
    // One side; a null target frees that side.
    void SetAnchor(Side side, GameObject* target, float relative, float absolute);
    // All four sides to the target's edges, with these offsets.
    void SetAnchor(GameObject& target, float left = 0, float bottom = 0, float right = 0, float top = 0);
    void ClearAnchors();
    bool isAnchored() const { return leftAnchor || rightAnchor || bottomAnchor || topAnchor; }

    // The rectangle in the object's local space.
    virtual Rect localRect() const = 0;
    // Bottom left, top left, top right, bottom right.
    void GetLocalCorners(Vec3 (&corners)[4]) const;
    void GetWorldCorners(Vec3 (&corners)[4]) const;

protected:
    void OnEnable() override;
    void OnDisable() override;


    // The transform whose local space the anchored sides are worked out in (nullptr: world).
    virtual const Transform* AnchorSpace() const = 0;
    // The sides now, in AnchorSpace.
    virtual void CurrentSides(float& left, float& bottom, float& right, float& top) const = 0;
    virtual void ApplyAnchoredSides(float left, float bottom, float right, float top) = 0;

private:
    friend class LayoutSystem;
    void Register();

    std::uint64_t m_anchorPass = 0;
    bool m_resolving = false;
    bool m_registered = false;
};

}  // namespace meadow
