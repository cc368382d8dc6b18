/*
 * Supplies the fixture that the UI tests derive from, plus an in-memory atlas and readable
 * printing of vectors in failed checks. The fixture owns a world with a UI root in it, adds
 * widgets below that root, and moves time on in steps of a sixtieth of a second. Pointer helpers
 * queue an event on the world's input and then step, so the event has been through a frame before
 * the test looks at the result.
 */
#pragma once
// A world with the standard UI root, a fixed step, and pointer helpers that act the way a child
// does: press, (move,) release, one frame each.

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <memory>
#include <string>

#include "platform/core/world.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_collider.h"

namespace meadow {
// Must stay in the namespace of Vec2, because GoogleTest finds PrintTo by argument-dependent
// lookup.
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vec3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
}  // namespace meadow

namespace meadow::testing {

class FakeAtlas : public SpriteAtlas {
public:
    explicit FakeAtlas(std::map<std::string, Vec2> sprites) : m_sprites(std::move(sprites)) {}
    std::optional<Vec2> SpriteSize(std::string_view name) const override {
        auto it = m_sprites.find(std::string(name));
        if (it == m_sprites.end()) return std::nullopt;
        return it->second;
    }
    std::vector<std::string> SpriteNames() const override {
        std::vector<std::string> names;
        for (const auto& [name, size] : m_sprites) names.push_back(name);
        return names;
    }

private:
    std::map<std::string, Vec2> m_sprites;
};

class UITest : public ::testing::Test {
protected:
    static constexpr double kStep = 1.0 / 60;

    // At this size one UI unit is one pixel, which keeps expected positions in tests simple.
    UITest() { world.SetScreenSize({1280, 720}); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kStep);
    }
    // Rounds to the nearest frame; plain truncation could lose one when the division lands just
    // under a whole number.
    void Seconds(double seconds) { Step(static_cast<int>(seconds / kStep + 0.5)); }

    // A widget of the given type under `parent` (the root when null).
    template <class T = Widget>
    T& Add(const std::string& name, GameObject* parent = nullptr) {
        GameObject& object = (parent ? *parent : root.gameObject()).AddChild(name);
        return *object.AddComponent<T>();
    }
    // A widget with a collider, ready to be tapped.
    template <class T = Widget>
    T& AddTappable(const std::string& name, Vec2 size, Vec3 position = {}, GameObject* parent = nullptr) {
        T& widget = Add<T>(name, parent);
        widget.SetDimensions(size.x, size.y);
        widget.transform().SetLocalPosition(position);
        // Comes after SetDimensions so that the collider is fitted to the final size.
        ResizeCollider(widget);
        return widget;
    }

    Vec2 CenterOf(GameObject& object) {
        auto centre = ScreenCenterOf(object);
        // A fatal ASSERT cannot be used in a function that returns a value, so a missing centre is
        // recorded as a failure and the test goes on with (0, 0).
        EXPECT_TRUE(centre.has_value());
        return centre.value_or(Vec2{});
    }
    void Press(Vec2 screen) {
        world.input().PushPointerDown(screen);
        Step();
    }
    void Move(Vec2 screen) {
        world.input().PushPointerMove(screen);
        Step();
    }
    void Release(Vec2 screen) {
        world.input().PushPointerUp(screen);
        Step();
    }
    void Tap(Vec2 screen) {
        Press(screen);
        Release(screen);
    }
    // The centre is worked out once, before the press, so the release lands on the same point even
    // if the object moves in between.
    void Tap(GameObject& object) { Tap(CenterOf(object)); }

    World world;
    // Declared after the world because members are initialised in order and the root is made in
    // it.
    UIRoot& root = MakeUIRoot(world);
};

}  // namespace meadow::testing
