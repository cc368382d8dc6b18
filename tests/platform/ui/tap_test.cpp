/*
 * Checks which object a pointer gesture reaches and what that object hears. Objects log their
 * presses and taps as strings in the fixture's list, and the tests press, move and release the
 * pointer at points taken from the objects' centres. Three tables of cases cover where a gesture
 * ends, how an object stops being tappable, and which of two overlapping objects wins. Single
 * tests cover a blocking overlay, drag deltas and the look and clicks of a button.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/ui/blocker.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tap_handler.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_event_system.h"
#include "tests/platform/case_names.h"
#include "ui_test_support.h"

namespace meadow {
namespace {

class TapTest : public testing::UITest {
protected:
    // Records "tap:<name>" and "press:<name>:down|up" for the object.
    void Watch(GameObject& object) {
        Bind(object, [this](GameObject& o) { events.push_back("tap:" + o.name()); });
        TapHandler::Of(object).onPress.Add(
            [this](GameObject& o, bool down) { events.push_back("press:" + o.name() + (down ? ":down" : ":up")); });
    }
    std::vector<std::string> events;
};

// Where a gesture's pointer goes: over A's centre, inside A off its centre, over B, or over nothing.
enum class Over { A, InsideA, B, Nothing };

struct GestureCase {
    const char* what;
    std::optional<Over> moveTo;
    Over releaseOver;
    std::vector<std::string> events;  // after the press on A, which is always "press:A:down"
    // GoogleTest finds this by argument-dependent lookup and prints the case's text in a failure
    // instead of its raw bytes.
    friend void PrintTo(const GestureCase& c, std::ostream* out) { *out << c.what; }
};

// WithParamInterface adds the cases to a fixture that is already a test class. The leading :: is
// needed because plain testing means meadow::testing here, where UITest lives.
class TapGestures : public TapTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(TapGestures, AreATapOnlyWhenReleasedOverThePressedObject) {
    const GestureCase& c = GetParam();
    Widget& a = AddTappable("A", {100, 100}, {-200, 0, 0});
    Widget& b = AddTappable("B", {100, 100}, {200, 0, 0});
    Watch(a.gameObject());
    Watch(b.gameObject());
    auto point = [&](Over over) {
        switch (over) {
            case Over::A: return CenterOf(a.gameObject());
            // A is 100 wide, so 30 off its centre is still inside its half width of 50.
            case Over::InsideA: return CenterOf(a.gameObject()) + Vec2{30, 0};
            case Over::B: return CenterOf(b.gameObject());
            case Over::Nothing: break;
        }
        // Near the screen's corner, away from both objects, which lie 200 to either side of the
        // middle.
        return Vec2{10, 10};
    };
    Press(point(Over::A));
    EXPECT_EQ(events, (std::vector<std::string>{"press:A:down"}));
    // Without a move, the pointer first reaches the new place with the release itself.
    if (c.moveTo) Move(point(*c.moveTo));
    Release(point(c.releaseOver));
    // A hears its press end wherever the pointer is released.
    std::vector<std::string> expected{"press:A:down"};
    expected.insert(expected.end(), c.events.begin(), c.events.end());
    EXPECT_EQ(events, expected);
}

// Only the place of release decides: passing over B and coming back to A is still a tap, and a
// release over B gives B no event at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, TapGestures,
    ::testing::Values(GestureCase{"released on the same object", std::nullopt, Over::InsideA, {"press:A:up", "tap:A"}},
                      GestureCase{"moved off and back", Over::B, Over::A, {"press:A:up", "tap:A"}},
                      GestureCase{"released on another object", Over::B, Over::B, {"press:A:up"}},
                      GestureCase{"released over nothing", std::nullopt, Over::Nothing, {"press:A:up"}}),
    testing::NameFromWhat());

TEST_F(TapTest, OverlayBlockerStopsTapsBelowButNotOnTheOverlay) {
    Widget& below = AddTappable("Below", {200, 200});
    below.depth = 50;  // a high widget depth in a low panel must not win over the overlay
    Watch(below.gameObject());

    GameObject& overlayObject = root.gameObject().AddChild("Overlay");
    Panel& overlay = *overlayObject.AddComponent<Panel>();
    overlay.depth = 10;
    AddBlocker(overlay);
    // Ok is a child of the overlay, so the blocker must let its tap through. At x 300 it is also
    // clear of Below, which reaches from -100 to 100.
    Widget& ok = AddTappable("Ok", {80, 80}, {300, 0, 0}, &overlayObject);
    Watch(ok.gameObject());

    Tap(below.gameObject());
    // The blocker takes the press as well as the tap, so Below hears nothing.
    EXPECT_TRUE(events.empty());
    Tap(ok.gameObject());
    EXPECT_EQ(events, (std::vector<std::string>{"press:Ok:down", "press:Ok:up", "tap:Ok"}));

    events.clear();
    // Hiding the overlay hides its blocker with it, and Below gets its taps back.
    overlayObject.SetActive(false);
    Tap(below.gameObject());
    EXPECT_EQ(events, (std::vector<std::string>{"press:Below:down", "press:Below:up", "tap:Below"}));
}

// Ways an object stops being tappable, and the way back.
struct UntappableCase {
    const char* what;
    // Plain function pointers, so the functions given here can capture nothing and get the object
    // passed in.
    void (*hide)(GameObject&);
    void (*show)(GameObject&);
    bool hiddenWhilePressed;  // else hidden before the press
    friend void PrintTo(const UntappableCase& c, std::ostream* out) { *out << c.what; }
};

class Untappable : public TapTest, public ::testing::WithParamInterface<UntappableCase> {};

TEST_P(Untappable, ObjectsReceiveNoTapUntilShownAgain) {
    const UntappableCase& c = GetParam();
    Widget& a = AddTappable("A", {100, 100});
    int taps = 0;
    Bind(a.gameObject(), [&](GameObject&) { ++taps; });
    // Taken once, while the object is still shown, so that every press and release lands on the
    // same point.
    const Vec2 at = CenterOf(a.gameObject());
    if (!c.hiddenWhilePressed) c.hide(a.gameObject());
    Press(at);
    // The press has already reached the object here, so the release has to drop the tap because
    // the object is gone.
    if (c.hiddenWhilePressed) c.hide(a.gameObject());
    Release(at);
    EXPECT_EQ(taps, 0);
    c.show(a.gameObject());
    // A full new tap must count exactly once, so nothing of the failed gesture may be left over.
    Tap(at);
    EXPECT_EQ(taps, 1);
}

void DisableTapCollider(GameObject& o) { o.GetComponent<Collider>()->SetEnabled(false); }
void EnableTapCollider(GameObject& o) { o.GetComponent<Collider>()->SetEnabled(true); }
void DeactivateTapTarget(GameObject& o) { o.SetActive(false); }
void ActivateTapTarget(GameObject& o) { o.SetActive(true); }

INSTANTIATE_TEST_SUITE_P(
    Cases, Untappable,
    ::testing::Values(UntappableCase{"collider disabled", DisableTapCollider, EnableTapCollider, false},
                      UntappableCase{"object inactive", DeactivateTapTarget, ActivateTapTarget, false},
                      UntappableCase{"object hidden while pressed", DeactivateTapTarget, ActivateTapTarget, true}),
    testing::NameFromWhat());

// Two widgets over one point, the first made first; one of them takes the tap.
struct HitCase {
    const char* what;
    int firstPanelDepth, secondPanelDepth;  // 0: no panel of its own
    int firstDepth, secondDepth;
    float firstZ, secondZ;  // the lower is nearer the camera
    const char* winner;
    friend void PrintTo(const HitCase& c, std::ostream* out) { *out << c.what; }
};

class TapHits : public TapTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(TapHits, GoToTheNearestColliderThenPanelDepthThenWidgetDepthThenTheLaterObject) {
    const HitCase& c = GetParam();
    auto add = [&](const char* name, int panelDepth, int depth, float z) -> Widget& {
        GameObject* parent = nullptr;
        if (panelDepth != 0) {
            parent = &root.gameObject().AddChild(std::string(name) + "Panel");
            // The depth goes on a panel around the widget, so it competes with the other panel
            // before the widget depths are compared.
            parent->AddComponent<Panel>()->depth = panelDepth;
        }
        Widget& widget = AddTappable(name, {100, 100}, {0, 0, z}, parent);
        widget.depth = depth;
        Watch(widget.gameObject());
        return widget;
    };
    Widget& first = add("First", c.firstPanelDepth, c.firstDepth, c.firstZ);
    add("Second", c.secondPanelDepth, c.secondDepth, c.secondZ);
    // Both widgets are centred on the same x and y, so this point is over each of them.
    Tap(CenterOf(first.gameObject()));
    // Stops the test here if nothing was hit, because back() on an empty vector is undefined.
    ASSERT_FALSE(events.empty());
    // A tap is logged after its "press:up", so the last entry names the winner.
    EXPECT_EQ(events.back(), std::string("tap:") + c.winner);
}

// Each case sets a stronger rule against weaker ones: panel 2 beats panel 1 although the widget
// depths are 1 and 90, and z -10 beats z 0 although the other widget has depth 100 and was made
// later.
INSTANTIATE_TEST_SUITE_P(Cases, TapHits,
                         ::testing::Values(HitCase{"higher widget depth", 0, 0, 9, 7, 0, 0, "First"},
                                           HitCase{"equal depths", 0, 0, 7, 7, 0, 0, "Second"},
                                           HitCase{"panel depth over widget depth", 2, 1, 1, 90, 0, 0, "First"},
                                           HitCase{"nearer over depth and order", 0, 0, 0, 100, -10, 0, "First"}),
                         testing::NameFromWhat());

TEST_F(TapTest, DragReportsDeltasToThePressedObject) {
    Widget& a = AddTappable("A", {100, 100});
    std::vector<Vec2> deltas;
    TapHandler::Of(a.gameObject()).onDrag.Add([&](GameObject&, Vec2 d) { deltas.push_back(d); });
    const Vec2 start = CenterOf(a.gameObject());
    Press(start);
    Move(start + Vec2{300, 0});  // far outside A: still A's drag
    EXPECT_EQ(UIEventSystem::Of(world).pressedObject(), &a.gameObject());
    EXPECT_EQ(UIEventSystem::Of(world).pointerDelta(), (Vec2{300, 0}));
    // The release is itself 40 further down than the last move, so it delivers one more delta, {0,
    // 40}, before the press ends.
    Release(start + Vec2{300, 40});
    EXPECT_EQ(deltas, (std::vector<Vec2>{{300, 0}, {0, 40}}));
    EXPECT_EQ(UIEventSystem::Of(world).pressedObject(), nullptr);
}

TEST_F(TapTest, ButtonTintsWhilePressedAndDisabledButtonTakesNoTap) {
    Sprite& sprite = AddTappable<Sprite>("Button", {100, 100});
    sprite.color = {1, 0.5f, 1, 0.8f};
    auto* button = sprite.gameObject().AddComponent<UIButton>();
    button->pressedScale = {0.9f, 0.9f, 1};
    int clicks = 0;
    button->onClick.Add([&](GameObject&) { ++clicks; });
    const Vec2 at = CenterOf(sprite.gameObject());

    Press(at);
    EXPECT_TRUE(button->isPressed());
    // Pressing multiplies red, green and blue by 0.8, so 1 becomes 0.8 and 0.5 becomes 0.4. Alpha
    // is left alone; multiplied too, it would be 0.64.
    EXPECT_FLOAT_EQ(sprite.color.r, 0.8f);
    EXPECT_FLOAT_EQ(sprite.color.g, 0.4f);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.8f);
    EXPECT_FLOAT_EQ(sprite.transform().localScale().x, 0.9f);
    Release(at);
    // Compared exactly, so the colour must come back without any rounding error.
    EXPECT_EQ(sprite.color, (Color{1, 0.5f, 1, 0.8f}));
    EXPECT_FLOAT_EQ(sprite.transform().localScale().x, 1);
    EXPECT_EQ(clicks, 1);

    button->SetIsEnabled(false);
    Tap(at);
    EXPECT_EQ(clicks, 1);
    // Disabling the button switches off the collider that taps are found by.
    EXPECT_FALSE(sprite.gameObject().GetComponent<Collider>()->enabled());
    button->SetIsEnabled(true);
    EXPECT_EQ(sprite.color, (Color{1, 0.5f, 1, 0.8f}));
    Tap(at);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace meadow
