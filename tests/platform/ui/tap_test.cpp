#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/ui/blocker.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tap_handler.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_event_system.h"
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

TEST_F(TapTest, PressAndReleaseOnTheSameObjectIsATap) {
    Widget& a = AddTappable("A", {100, 100}, {-200, 0, 0});
    Watch(a.gameObject());
    Press(CenterOf(a.gameObject()));
    EXPECT_EQ(events, (std::vector<std::string>{"press:A:down"}));
    Release(CenterOf(a.gameObject()) + Vec2{30, 0});  // still inside A
    EXPECT_EQ(events, (std::vector<std::string>{"press:A:down", "press:A:up", "tap:A"}));
}

TEST_F(TapTest, PressOnOneReleaseOnAnotherTapsNothing) {
    Widget& a = AddTappable("A", {100, 100}, {-200, 0, 0});
    Widget& b = AddTappable("B", {100, 100}, {200, 0, 0});
    Watch(a.gameObject());
    Watch(b.gameObject());
    Press(CenterOf(a.gameObject()));
    Move(CenterOf(b.gameObject()));
    Release(CenterOf(b.gameObject()));
    // A hears its press end wherever the pointer is released; nobody is tapped.
    EXPECT_EQ(events, (std::vector<std::string>{"press:A:down", "press:A:up"}));
}

TEST_F(TapTest, ReleaseInEmptySpaceTapsNothing) {
    Widget& a = AddTappable("A", {100, 100});
    Watch(a.gameObject());
    Press(CenterOf(a.gameObject()));
    Release({10, 10});
    EXPECT_EQ(events, (std::vector<std::string>{"press:A:down", "press:A:up"}));
}

TEST_F(TapTest, OverlayBlockerStopsTapsBelowButNotOnTheOverlay) {
    Widget& below = AddTappable("Below", {200, 200});
    below.depth = 50;  // a high widget depth in a low panel must not win over the overlay
    Watch(below.gameObject());

    GameObject& overlayObject = root.gameObject().AddChild("Overlay");
    Panel& overlay = *overlayObject.AddComponent<Panel>();
    overlay.depth = 10;
    AddBlocker(overlay);
    Widget& ok = AddTappable("Ok", {80, 80}, {300, 0, 0}, &overlayObject);
    Watch(ok.gameObject());

    Tap(below.gameObject());
    EXPECT_TRUE(events.empty());
    Tap(ok.gameObject());
    EXPECT_EQ(events, (std::vector<std::string>{"press:Ok:down", "press:Ok:up", "tap:Ok"}));

    events.clear();
    overlayObject.SetActive(false);
    Tap(below.gameObject());
    EXPECT_EQ(events, (std::vector<std::string>{"press:Below:down", "press:Below:up", "tap:Below"}));
}

TEST_F(TapTest, DisabledColliderAndInactiveObjectReceiveNothing) {
    Widget& off = AddTappable("Off", {100, 100}, {-200, 0, 0});
    Widget& hidden = AddTappable("Hidden", {100, 100}, {200, 0, 0});
    Watch(off.gameObject());
    Watch(hidden.gameObject());
    off.gameObject().GetComponent<Collider>()->SetEnabled(false);
    const Vec2 hiddenAt = CenterOf(hidden.gameObject());
    hidden.gameObject().SetActive(false);
    Tap(off.gameObject());
    Tap(hiddenAt);
    EXPECT_TRUE(events.empty());
}

TEST_F(TapTest, ObjectHiddenWhilePressedIsNotTapped) {
    Widget& a = AddTappable("A", {100, 100});
    Bind(a.gameObject(), [this](GameObject&) { events.push_back("tap"); });
    const Vec2 at = CenterOf(a.gameObject());
    Press(at);
    a.gameObject().SetActive(false);
    Release(at);
    EXPECT_TRUE(events.empty());
}

TEST_F(TapTest, OverlappingWidgetsTieToTheHigherDepthThenTheLaterObject) {
    Widget& first = AddTappable("First", {100, 100});
    Widget& second = AddTappable("Second", {100, 100});
    first.depth = 9;
    second.depth = 7;
    Watch(first.gameObject());
    Watch(second.gameObject());
    Tap(CenterOf(first.gameObject()));
    EXPECT_EQ(events.back(), "tap:First");

    first.depth = 7;  // equal depths: the later object wins
    Tap(CenterOf(first.gameObject()));
    EXPECT_EQ(events.back(), "tap:Second");
}

TEST_F(TapTest, PanelDepthOutranksWidgetDepthWhenHitsTie) {
    GameObject& front = root.gameObject().AddChild("Front");
    front.AddComponent<Panel>()->depth = 2;
    GameObject& back = root.gameObject().AddChild("Back");
    back.AddComponent<Panel>()->depth = 1;
    Widget& inFront = AddTappable("InFront", {100, 100}, {}, &front);
    Widget& behind = AddTappable("Behind", {100, 100}, {}, &back);
    inFront.depth = 1;
    behind.depth = 90;
    Watch(inFront.gameObject());
    Watch(behind.gameObject());
    Tap(CenterOf(behind.gameObject()));
    EXPECT_EQ(events.back(), "tap:InFront");
}

TEST_F(TapTest, NearerColliderWinsOverDepth) {
    Widget& far = AddTappable("Far", {100, 100}, {0, 0, 0});
    Widget& near = AddTappable("Near", {100, 100}, {0, 0, -10});
    far.depth = 100;
    Watch(far.gameObject());
    Watch(near.gameObject());
    Tap(CenterOf(far.gameObject()));
    EXPECT_EQ(events.back(), "tap:Near");
}

TEST_F(TapTest, DragReportsDeltasToThePressedObject) {
    Widget& a = AddTappable("A", {100, 100});
    std::vector<Vec2> deltas;
    TapHandler::Of(a.gameObject()).onDrag.Add([&](GameObject&, Vec2 d) { deltas.push_back(d); });
    const Vec2 start = CenterOf(a.gameObject());
    Press(start);
    Move(start + Vec2{300, 0});  // far outside A: still A's drag
    EXPECT_EQ(UIEventSystem::Of(world).pressedObject(), &a.gameObject());
    EXPECT_EQ(UIEventSystem::Of(world).pointerDelta(), (Vec2{300, 0}));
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
    EXPECT_FLOAT_EQ(sprite.color.r, 0.8f);
    EXPECT_FLOAT_EQ(sprite.color.g, 0.4f);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.8f);
    EXPECT_FLOAT_EQ(sprite.transform().localScale().x, 0.9f);
    Release(at);
    EXPECT_EQ(sprite.color, (Color{1, 0.5f, 1, 0.8f}));
    EXPECT_FLOAT_EQ(sprite.transform().localScale().x, 1);
    EXPECT_EQ(clicks, 1);

    button->SetIsEnabled(false);
    Tap(at);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(sprite.gameObject().GetComponent<Collider>()->enabled());
    button->SetIsEnabled(true);
    EXPECT_EQ(sprite.color, (Color{1, 0.5f, 1, 0.8f}));
    Tap(at);
    EXPECT_EQ(clicks, 2);
}

TEST_F(TapTest, TapHandlerOnAnInactiveButtonDoesNothingUntilShown) {
    Widget& button = AddTappable("Button", {100, 100});
    int taps = 0;
    Bind(button.gameObject(), [&](GameObject&) { ++taps; });
    const Vec2 at = CenterOf(button.gameObject());
    button.gameObject().SetActive(false);
    Tap(at);
    EXPECT_EQ(taps, 0);
    button.gameObject().SetActive(true);
    Tap(at);
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace meadow
