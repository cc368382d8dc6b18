/*
 * Plays several fingers on one screen and checks that what each finger does reaches the object it
 * went down on. A test records what its objects hear as strings in one shared list, queues pointer
 * events tagged with a finger number, and steps the world once so that the whole batch falls in
 * one frame. The list keeps growing through a test, so later expectations repeat the earlier
 * entries. The last two tests look at a slider's value and a text input's focus instead of the
 * list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/tap_handler.h"
#include "platform/ui/text_entry.h"
#include "platform/ui/text_input.h"
#include "platform/ui/ui_event_system.h"
#include "ui_test_support.h"

namespace meadow {
namespace {

// Children sharing one tablet: each finger presses, drags and taps on its own.
class MultiFingerTest : public testing::UITest {
protected:
    // Records "tap:<name>", "press:<name>:down|up" and "drag:<name>:<dx>,<dy>" for the object.
    void Record(GameObject& object) {
        Bind(object, [this](GameObject& o) { events.push_back("tap:" + o.name()); });
        TapHandler::Of(object).onPress.Add(
            [this](GameObject& o, bool down) { events.push_back("press:" + o.name() + (down ? ":down" : ":up")); });
        TapHandler::Of(object).onDrag.Add([this](GameObject& o, Vec2 d) {
            // The cast drops the fraction toward zero, so a delta must be a whole number to read
            // back as itself: 40.0 gives "40", but 39.9 would give "39".
            events.push_back("drag:" + o.name() + ":" + std::to_string(static_cast<int>(d.x)) + "," +
                             std::to_string(static_cast<int>(d.y)));
        });
    }
    // Queues what several fingers do and lets one frame pass.
    void Fingers(const std::vector<std::function<void(Input&)>>& pushes) {
        // Events are queued in list order before the single step, and the expected strings depend
        // on that order: the finger listed first is heard first.
        for (const auto& push : pushes) push(world.input());
        Step();
    }
    static std::function<void(Input&)> Down(Vec2 at, int finger) {
        // Captured by value, because the returned function runs after these parameters are gone.
        return [=](Input& in) { in.PushPointerDown(at, finger); };
    }
    static std::function<void(Input&)> MoveTo(Vec2 at, int finger) {
        return [=](Input& in) { in.PushPointerMove(at, finger); };
    }
    static std::function<void(Input&)> Up(Vec2 at, int finger) {
        return [=](Input& in) { in.PushPointerUp(at, finger); };
    }

    std::vector<std::string> events;
};

TEST_F(MultiFingerTest, TwoFingersTapTwoObjectsInTheSameFrames) {
    GameObject& a = AddTappable("A", {100, 100}, {-200, 0, 0}).gameObject();
    GameObject& b = AddTappable("B", {100, 100}, {200, 0, 0}).gameObject();
    Record(a);
    Record(b);
    Fingers({Down(CenterOf(a), 1), Down(CenterOf(b), 2)});
    EXPECT_EQ(events, (std::vector<std::string>{"press:A:down", "press:B:down"}));
    Fingers({Up(CenterOf(a), 1), Up(CenterOf(b), 2)});
    // A release ends the press before it reports the tap, and finger 1 is dealt with completely
    // before finger 2.
    EXPECT_EQ(events, (std::vector<std::string>{"press:A:down", "press:B:down", "press:A:up", "tap:A", "press:B:up",
                                                "tap:B"}));
}

TEST_F(MultiFingerTest, ADragStaysWithItsFingerWhileAnotherFingerTaps) {
    GameObject& puck = AddTappable("Puck", {200, 100}, {-250, 0, 0}).gameObject();
    GameObject& button = AddTappable("Button", {100, 100}, {200, 0, 0}).gameObject();
    Record(puck);
    Record(button);
    const Vec2 start = CenterOf(puck);
    const Vec2 tapAt = CenterOf(button);
    Fingers({Down(start, 1)});
    Fingers({MoveTo(start + Vec2{40, 0}, 1), Down(tapAt, 2)});
    // Each delta counts from that finger's own last place: finger 1 goes from 40,0 to 80,10 and
    // reports 40,10, while finger 2 reports 5,5.
    Fingers({MoveTo(start + Vec2{80, 10}, 1), MoveTo(tapAt + Vec2{5, 5}, 2)});
    Fingers({Up(tapAt + Vec2{5, 5}, 2)});
    Fingers({Up(start + Vec2{80, 10}, 1)});  // released still over the puck
    EXPECT_EQ(events, (std::vector<std::string>{"press:Puck:down", "drag:Puck:40,0", "press:Button:down",
                                                "drag:Puck:40,10", "drag:Button:5,5", "press:Button:up", "tap:Button",
                                                "press:Puck:up", "tap:Puck"}));
    // The primary pointer was the first finger all along.
    EXPECT_EQ(world.input().pointerPosition(), (start + Vec2{80, 10}));
}

TEST_F(MultiFingerTest, AnObjectHeldByTwoFingersIsPressedOnceAndTappedByEach) {
    GameObject& a = AddTappable("A", {200, 200}).gameObject();
    Record(a);
    const Vec2 at = CenterOf(a);
    Fingers({Down(at, 1)});
    // The object is already held, so this second finger adds no "press:A:down" to the list.
    Fingers({Down(at + Vec2{20, 0}, 2)});
    Fingers({Up(at, 1)});
    EXPECT_EQ(events, (std::vector<std::string>{"press:A:down", "tap:A"}));  // the second finger still holds it
    EXPECT_EQ(UIEventSystem::Of(world).pressedObject(), nullptr);  // the primary let go
    // The last finger to leave ends the press, so "press:A:up" comes only now, before that
    // finger's tap.
    Fingers({Up(at + Vec2{20, 0}, 2)});
    EXPECT_EQ(events, (std::vector<std::string>{"press:A:down", "tap:A", "press:A:up", "tap:A"}));
}

TEST_F(MultiFingerTest, ASliderFollowsTheFingerThatDragsIt) {
    Widget& track = AddTappable("Track", {700, 40});  // x from -350 to 350 units: screen 290 to 990
    auto* slider = track.gameObject().AddComponent<Slider>();
    slider->SetValue(0);
    GameObject& elsewhere = AddTappable("Elsewhere", {100, 100}, {0, 250, 0}).gameObject();
    Fingers({Down(CenterOf(elsewhere), 1)});  // the primary rests on something else
    // 290 + 140 = 430 on screen is a fifth of the way along the track, and y 360 is its middle.
    Fingers({Down({290 + 700 * 0.2f, 360}, 2)});
    EXPECT_NEAR(slider->value(), 0.2f, 1e-4);
    Fingers({MoveTo({290 + 700 * 0.7f, 360}, 2)});
    EXPECT_NEAR(slider->value(), 0.7f, 1e-4);
}

TEST_F(MultiFingerTest, PressingWhatKeepsTheFocusLeavesTheTextInputFocused) {
    Label& name = Add<Label>("Name");
    name.SetText("Ann");
    name.transform().SetLocalPosition({0, 200, 0});
    ResizeCollider(name);
    auto* input = name.gameObject().AddComponent<TextInput>();
    GameObject& keys = AddTappable("Keys", {400, 200}, {0, -150, 0}).gameObject();
    keys.AddComponent<KeepsTextFocus>();
    // The key lies nearer the camera than its parent and has no KeepsTextFocus of its own, so
    // tapping it shows that the one on the parent counts.
    GameObject& key = AddTappable("Key", {80, 80}, {0, 0, -1}, &keys).gameObject();
    GameObject& other = AddTappable("Other", {80, 80}, {400, 0, 0}).gameObject();
    Tap(name.gameObject());
    ASSERT_TRUE(input->isSelected());
    Tap(key);
    Tap(keys);
    EXPECT_TRUE(input->isSelected());
    // Only a press is sent, with no release, so the focus has to go as soon as the finger is down.
    Fingers({Down(CenterOf(other), 2)});  // any finger pressing elsewhere takes the focus
    EXPECT_FALSE(input->isSelected());
}

}  // namespace
}  // namespace meadow
