/*
 * Starts six screens at four window sizes, plays each for its set time, then measures its active
 * colliders and visible labels. WhatIsShown gathers both as boxes in the UI root's own units, so
 * one set of limits serves all window sizes. The test holds the boxes against the root's rectangle
 * and compares the colliders pair by pair.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_root.h"
#include "tests/alphabet/letters_driver.h"

namespace meadow::testing {
namespace {

struct Box {
    std::string name;
    // Not owned: Related follows it upwards, so a box is good only while the driver's scene still
    // holds the object.
    const GameObject* object;
    Rect rect;  // UI units
};

// Takes two opposite corners in either order and drops z. Local corners (3, 1) and (1, 4) give x
// 1, y 1, width 2, height 3, so the size is never negative.
Rect ToUi(const Transform& ui, Vec3 min, Vec3 max) {
    const Vec3 a = ui.InverseTransformPoint(min), b = ui.InverseTransformPoint(max);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool Inside(const Rect& r, const Rect& screen) {
    const float slack = 0.5f;
    return r.x >= screen.x - slack && r.y >= screen.y - slack && r.x + r.width <= screen.x + screen.width + slack &&
           r.y + r.height <= screen.y + screen.height + slack;
}

// The smaller of the shared width and height, negative when a gap parts the boxes on an axis. Two
// 10 by 10 boxes at (0, 0) and (8, 5) share 2 by 5, which gives 2.
float OverlapDepth(const Rect& a, const Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return std::min(w, h);
}

// True for an object and its ancestor, either way round. Both walks start at the object itself, so
// two colliders on one object count as related too.
bool Related(const GameObject* a, const GameObject* b) {
    for (const GameObject* o = a; o; o = o->parentObject())
        if (o == b) return true;
    for (const GameObject* o = b; o; o = o->parentObject())
        if (o == a) return true;
    return false;
}

struct Shown {
    std::vector<Box> targets;  // what takes taps
    std::vector<Box> texts;
};

Shown WhatIsShown(Driver& d) {
    Shown shown;
    GameObject* ui = d.Find("UIRoot");
    const Transform& space = ui->transform();
    ui->Visit([&](GameObject& o) {
        if (!o.activeInHierarchy()) return false;
        if (o.name() == "Blocker" || o.name() == "Backdrop") return true;
        for (auto* collider : o.GetComponents<Collider>()) {
            if (!collider->enabled()) continue;
            Vec3 min, max;
            collider->WorldBounds(min, max);
            shown.targets.push_back({o.name(), &o, ToUi(space, min, max)});
        }
        // Empty or fully transparent text is left out, as nobody could see it cut off.
        if (auto* label = o.GetComponent<Label>(); label && !label->text().empty() && label->finalAlpha() > 0) {
            Vec3 corners[4];
            label->GetWorldCorners(corners);
            shown.texts.push_back({o.name(), &o, ToUi(space, corners[0], corners[2])});
        }
        return true;
    });
    return shown;
}

struct FitCase {
    const char* scene;
    double seconds;  // played before looking
    Vec2 pixels;
    // Joins with an underscore and an x, as in InGameScreen_960x720, because googletest takes only
    // letters, digits and underscores in a test name.
    std::string Name() const {
        return std::string(scene) + "_" + std::to_string(static_cast<int>(pixels.x)) + "x" +
               std::to_string(static_cast<int>(pixels.y));
    }
    friend void PrintTo(const FitCase& c, std::ostream* out) { *out << c.Name(); }
};

std::vector<FitCase> FitCases() {
    std::vector<FitCase> cases;
    for (Vec2 pixels : {Vec2{960, 720}, Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2400, 1080}}) {
        cases.push_back({"InGameScreen", 1, pixels});
        cases.push_back({"ModeScene", 1, pixels});
        cases.push_back({"ReadScene", 7.5, pixels});
        cases.push_back({"ShapeMiniScene", 6.2, pixels});
        cases.push_back({"MatchObjectScene", 1.5, pixels});
        cases.push_back({"BlackBoardScene", 1, pixels});
    }
    return cases;
}

class ScreenFit : public ::testing::TestWithParam<FitCase> {};

// From 4:3 to wide screens, every button and text is on the screen and no two buttons overlap.
TEST_P(ScreenFit, EveryButtonAndTextIsOnTheScreenAndButtonsDoNotOverlap) {
    const FitCase& fit = GetParam();
    Driver d(LettersAt(fit.scene, fit.pixels));
    d.Advance(fit.seconds);
    const Vec2 size = d.Find("UIRoot")->GetComponent<UIRoot>()->size();
    // The origin is the middle of the screen: a size of 1280 by 720 gives x from -640 to 640 and y
    // from -360 to 360.
    const Rect screen{-size.x / 2, -size.y / 2, size.x, size.y};
    const Shown shown = WhatIsShown(d);
    // With no targets the loops below would pass without checking a button.
    ASSERT_FALSE(shown.targets.empty());
    for (const Box& b : shown.targets) EXPECT_TRUE(Inside(b.rect, screen)) << b.name << " is cut off";
    for (const Box& b : shown.texts) EXPECT_TRUE(Inside(b.rect, screen)) << b.name << " text is cut off";
    // The chosen strip letter grows over its cell by a hair; anything more is an overlap.
    const float tolerance = 2;
    for (std::size_t i = 0; i < shown.targets.size(); ++i)
        for (std::size_t j = i + 1; j < shown.targets.size(); ++j) {
            const Box& a = shown.targets[i];
            const Box& b = shown.targets[j];
            if (Related(a.object, b.object)) continue;
            EXPECT_LE(OverlapDepth(a.rect, b.rect), tolerance) << a.name << " overlaps " << b.name;
        }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFit, ::testing::ValuesIn(FitCases()),
                         [](const auto& fit) { return fit.param.Name(); });

}  // namespace
}  // namespace meadow::testing
