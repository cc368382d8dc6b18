/*
 * Checks how values move over time: the easing curves by themselves, then the tweens for position,
 * scale, rotation, colour, alpha and counters. Begin puts a tween on an object, starting from the
 * object's current value, and each world step carries it on until it finishes, reports and
 * switches itself off. Most tests let a known time pass and compare the value with the one worked
 * out by hand. Two helper components at the end compare a tween with a routine's wait and build a
 * chain in which one tween starts the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween/easing.h"
#include "platform/ui/tween/tween_alpha.h"
#include "platform/ui/tween/tween_color.h"
#include "platform/ui/tween/tween_counter.h"
#include "platform/ui/tween/tween_position.h"
#include "platform/ui/tween/tween_rotation.h"
#include "platform/ui/tween/tween_scale.h"
#include "platform/ui/tween/tween_system.h"
#include "ui_test_support.h"

namespace meadow {
namespace {

struct EasingCase {
    EaseMethod method;
    // Expected results at progress 0, a quarter, a half and 1.
    float at0, at25, at50, at100;
};

TEST(Easing, ValuesAtKnownPoints) {
    const EasingCase cases[] = {
        {EaseMethod::Linear, 0, 0.25f, 0.5f, 1},
        {EaseMethod::EaseIn, 0, 0.0761205f, 0.2928932f, 1},     // 1 - sin(pi/2 (1 - t))
        {EaseMethod::EaseOut, 0, 0.3826834f, 0.7071068f, 1},    // sin(pi/2 t)
        {EaseMethod::EaseInOut, 0, 0.0908451f, 0.5f, 1},        // t - sin(2 pi t) / 2 pi
    };
    for (const auto& c : cases) {
        // Names the method by its number when a check in the loop fails.
        SCOPED_TRACE(static_cast<int>(c.method));
        EXPECT_NEAR(Ease(c.method, 0), c.at0, 1e-6);
        EXPECT_NEAR(Ease(c.method, 0.25f), c.at25, 1e-6);
        EXPECT_NEAR(Ease(c.method, 0.5f), c.at50, 1e-6);
        EXPECT_NEAR(Ease(c.method, 1), c.at100, 1e-6);
    }
}

class TweenTest : public testing::UITest {
protected:
    GameObject& Thing(const std::string& name = "thing") { return root.gameObject().AddChild(name); }
    float X(GameObject& o) { return o.transform().localPosition().x; }
};

TEST_F(TweenTest, OnceTweenArrivesOnTimeFiresFinishedOnceAndSwitchesOff) {
    GameObject& o = Thing();
    auto* tween = TweenPosition::Begin(o, 1, {100, 0, 0});
    int finished = 0;
    tween->onFinished.Add([&] { ++finished; });
    Step(30);
    EXPECT_NEAR(X(o), 50, 1e-3);
    Step(29);
    // After 59 of the 60 frames the value is about 98.3, so the tween must still be playing.
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(tween->enabled());
    Step();  // 60 frames of 1/60 s after the start
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween->enabled());
    EXPECT_FLOAT_EQ(X(o), 100);
    // Two more seconds would show a second report or any further movement.
    Step(120);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(X(o), 100);
}

TEST_F(TweenTest, EasingShapesTheWay) {
    GameObject& o = Thing();
    // Set after Begin but before the first step, so the whole run is eased: at a quarter of the
    // time 100 * 0.0761205 gives about 7.61, not 25.
    TweenPosition::Begin(o, 1, {100, 0, 0})->method = Tweener::Method::EaseIn;
    Step(15);
    EXPECT_NEAR(X(o), 7.61205f, 1e-2);
    Step(15);
    EXPECT_NEAR(X(o), 29.28932f, 1e-2);
}

TEST_F(TweenTest, TweensRunOnRealTimeWhenGameTimeIsPaused) {
    // A scale of 0 stops game time, so a tween that counted game time would stay at its start.
    world.time().SetTimeScale(0);
    GameObject& o = Thing();
    int finished = 0;
    TweenScale::Begin(o, 0.5f, {2, 2, 2})->onFinished.Add([&] { ++finished; });
    Seconds(0.5);
    EXPECT_EQ(o.transform().localScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, PingPongGoesThereAndBackUntilReplaced) {
    GameObject& o = Thing();
    auto* tween = TweenPosition::Begin(o, 1, {100, 0, 0});
    tween->style = Tweener::Style::PingPong;
    int finished = 0;
    tween->onFinished.Add([&] { ++finished; });
    Seconds(1);
    EXPECT_NEAR(X(o), 100, 1e-2);
    Seconds(0.5);
    EXPECT_NEAR(X(o), 50, 1e-2);
    Seconds(0.5);
    EXPECT_NEAR(X(o), 0, 1e-2);
    // This makes 3.5 s in all. A round trip takes 2 s, so the tween is 1.5 s into its second trip,
    // half way back at 50.
    Seconds(1.5);
    EXPECT_NEAR(X(o), 50, 1e-2);
    EXPECT_TRUE(tween->enabled());
    EXPECT_EQ(finished, 0);

    // Begin replaces it with a plain Once tween from where it is.
    auto* again = TweenPosition::Begin(o, 1, {0, 0, 0});
    // The component is reused, so its PingPong style has to be reset, or the new tween would not
    // end.
    EXPECT_EQ(again, tween);
    EXPECT_EQ(again->style, Tweener::Style::Once);
    Seconds(1);
    EXPECT_FLOAT_EQ(X(o), 0);
    EXPECT_FALSE(again->enabled());
}

TEST_F(TweenTest, LoopStartsOverAtTheEnd) {
    GameObject& o = Thing();
    TweenPosition::Begin(o, 1, {100, 0, 0})->style = Tweener::Style::Loop;
    // A quarter second into the second round, counted again from 0.
    Seconds(1.25);
    EXPECT_NEAR(X(o), 25, 1e-2);
}

TEST_F(TweenTest, BeginReusesTheComponentStartsFromTheCurrentValueAndDropsOldSettings) {
    GameObject& o = Thing();
    auto* first = TweenPosition::Begin(o, 1, {100, 0, 0});
    int oldCallbacks = 0;
    first->onFinished.Add([&] { ++oldCallbacks; });
    Seconds(0.5);
    first->method = Tweener::Method::EaseIn;
    // Left in place, this delay would hold the next tween still for all of the time tested below.
    first->delay = 3;
    auto* second = TweenPosition::Begin(o, 1, {0, 200, 0});
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->method, Tweener::Method::Linear);
    EXPECT_EQ(second->delay, 0);
    EXPECT_EQ(o.GetComponents<TweenPosition>().size(), 1u);
    // The first tween was half way when it was replaced, so the new one runs from x 50 to 0 and
    // from y 0 to 200.
    EXPECT_NEAR(second->from.x, 50, 1e-2);
    Step();
    EXPECT_NEAR(X(o), 50 - 50.0 / 60, 1e-2);  // one frame along from where it was, no jump
    Seconds(1);
    EXPECT_NEAR(X(o), 0, 1e-3);
    EXPECT_FLOAT_EQ(o.transform().localPosition().y, 200);
    EXPECT_EQ(oldCallbacks, 0);
}

TEST_F(TweenTest, SwitchingOffPausesAndSwitchingOnPlaysOn) {
    GameObject& o = Thing();
    auto* tween = TweenPosition::Begin(o, 1, {100, 0, 0});
    Seconds(0.25);
    tween->SetEnabled(false);
    Seconds(2);
    EXPECT_NEAR(X(o), 25, 1e-2);
    // The two seconds spent switched off do not count: the value goes on from 25 and reaches 50 a
    // quarter second later.
    tween->SetEnabled(true);
    Seconds(0.25);
    EXPECT_NEAR(X(o), 50, 1e-2);
    // Hiding the object pauses it too.
    o.SetActive(false);
    Seconds(1);
    o.SetActive(true);
    Seconds(0.25);
    EXPECT_NEAR(X(o), 75, 1e-2);
}

TEST_F(TweenTest, FinishedOnceTweenSwitchedOnAgainFinishesAtTheNextStep) {
    GameObject& o = Thing();
    auto* tween = TweenPosition::Begin(o, 0.5f, {100, 0, 0});
    int finished = 0;
    tween->onFinished.Add([&] { ++finished; });
    Seconds(0.5);
    ASSERT_EQ(finished, 1);
    // The tween still stands at its end, so switching it on without a reset leaves nothing to play
    // and it reports again.
    tween->SetEnabled(true);
    Step();
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(tween->enabled());
    // ResetToBeginning plays it from the start again.
    tween->ResetToBeginning();
    // The start value is shown by the reset itself, before any step.
    EXPECT_FLOAT_EQ(X(o), 0);
    tween->PlayForward();
    Seconds(0.25);
    EXPECT_NEAR(X(o), 50, 1e-2);
}

TEST_F(TweenTest, PlayReverseRunsBackToTheStartAndFinishes) {
    GameObject& o = Thing();
    auto* tween = TweenPosition::Begin(o, 1, {100, 0, 0});
    Seconds(1);
    int finished = 0;
    // Added after the forward run has ended, so it counts only the finish of the way back.
    tween->onFinished.Add([&] { ++finished; });
    tween->PlayReverse();
    Seconds(0.5);
    EXPECT_NEAR(X(o), 50, 1e-2);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(X(o), 0);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, DelayHoldsTheValueThenPlays) {
    GameObject& o = Thing();
    o.transform().SetLocalPosition({10, 0, 0});
    auto* tween = TweenPosition::Begin(o, 1, {110, 0, 0});
    tween->delay = 0.5f;
    Seconds(0.5);
    EXPECT_FLOAT_EQ(X(o), 10);
    Seconds(0.5);
    // Half of the second went into the delay and the other half into moving, so the value is 10 +
    // 100 * 0.5 = 60.
    EXPECT_NEAR(X(o), 60, 1e-2);
    // Reset starts the delay over.
    tween->ResetToBeginning();
    Seconds(0.25);
    EXPECT_FLOAT_EQ(X(o), 10);
}

TEST_F(TweenTest, CallbacksMayBeAddedRemovedAndTheTweenRestartedWhileFinishing) {
    GameObject& o = Thing();
    auto* tween = TweenPosition::Begin(o, 0.5f, {100, 0, 0});
    std::vector<std::string> calls;
    int second = 0;
    // second is captured by reference, because its id is known only after the next Add; a copy
    // would hold 0.
    tween->onFinished.Add([&] {
        calls.push_back("first");
        tween->onFinished.Remove(second);           // not run this time
        tween->onFinished.Add([&] { calls.push_back("added"); });  // waits for the next finish
    });
    second = tween->onFinished.Add([&] { calls.push_back("second"); });
    Seconds(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));

    // A sequence-style restart from inside the callback plays the tween again at once.
    calls.clear();
    // Takes away "first" and the callback it added, which would otherwise run along with the new
    // one.
    tween->onFinished.Clear();
    int runs = 0;
    std::function<void()> again = [&] {
        if (++runs < 3) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    };
    tween->onFinished.Add(again);
    tween->ResetToBeginning();
    tween->PlayForward();
    Seconds(0.5);
    EXPECT_EQ(runs, 1);
    // The restart made inside the callback must last: switching the tween off after its callbacks
    // would undo it.
    EXPECT_TRUE(tween->enabled());
    // Two more runs of 0.5 s follow, and the third does not restart, so the tween stays off.
    Seconds(1.0);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(tween->enabled());
}

TEST_F(TweenTest, ZeroDurationShowsTheEndAtOnceAndStillReportsFinished) {
    GameObject& o = Thing();
    auto* tween = TweenScale::Begin(o, 0, {3, 3, 3});
    EXPECT_EQ(o.transform().localScale(), (Vec3{3, 3, 3}));
    int finished = 0;
    // The end value is already shown, but the report waits for the next step, which leaves time to
    // add this callback.
    tween->onFinished.Add([&] { ++finished; });
    Step();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween->enabled());
}

TEST_F(TweenTest, AlphaTweensWidgetsAndPanels) {
    Sprite& sprite = Add<Sprite>("sprite");
    // Set before Begin, which takes the current alpha as its start.
    sprite.SetAlpha(0);
    TweenAlpha::Begin(sprite.gameObject(), 0.5f, 1);
    GameObject& panelObject = root.gameObject().AddChild("panel");
    auto* panel = panelObject.AddComponent<Panel>();
    TweenAlpha::Begin(panelObject, 0.5f, 0.5f);
    Seconds(0.25);
    EXPECT_NEAR(sprite.alpha(), 0.5f, 1e-3);
    // The panel goes from 1 to 0.5, so half way it is at 0.75.
    EXPECT_NEAR(panel->alpha(), 0.75f, 1e-3);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(sprite.alpha(), 1);
    EXPECT_FLOAT_EQ(panel->alpha(), 0.5f);
}

TEST_F(TweenTest, ColorAndRotationTween) {
    Sprite& sprite = Add<Sprite>("sprite");
    auto* tint = TweenColor::Begin(sprite.gameObject(), 1, {1, 0, 0, 0.9f});
    tint->delay = 0.2f;
    TweenRotation::Begin(sprite.gameObject(), 0.5f, {0, 0, 360});
    Seconds(0.25);
    // The angles are blended as plain numbers, so 0 to 360 is a full turn through 180, although
    // both ends look the same.
    EXPECT_NEAR(sprite.transform().localEulerAngles().z, 180, 1e-1);
    Seconds(0.45);
    // 0.7 s have passed, 0.2 s of them in the delay, so the tint is half way: green from 1 to 0 is
    // at 0.5 and alpha from 1 to 0.9 is at 0.95.
    EXPECT_NEAR(sprite.color.g, 0.5f, 1e-3);
    EXPECT_NEAR(sprite.color.a, 0.95f, 1e-3);
    EXPECT_FLOAT_EQ(sprite.transform().localEulerAngles().z, 360);
}

TEST_F(TweenTest, CounterCountsWholeNumbersIntoItsLabel) {
    Label& label = Add<Label>("count");
    label.SetText("3");
    auto* counter = TweenCounter::Begin(label.gameObject(), 1, 13);
    // The start is read from the label's text, so half way the count is 3 + 10 * 0.5 = 8.
    EXPECT_EQ(counter->from, 3);
    Seconds(0.5);
    EXPECT_EQ(label.text(), "8");
    Seconds(0.5);
    EXPECT_EQ(label.text(), "13");
}

TEST_F(TweenTest, OnlyPlayingTweensAreStepped) {
    GameObject& a = Thing("a");
    GameObject& b = Thing("b");
    TweenPosition::Begin(a, 1, {1, 0, 0});
    auto* paused = TweenPosition::Begin(b, 1, {1, 0, 0});
    paused->SetEnabled(false);
    Step();
    // Both objects have a tween, but the one switched off is not counted.
    EXPECT_EQ(TweenSystem::Of(world).playingCount(), 1u);
    world.Destroy(&a);
    Step();
    EXPECT_EQ(TweenSystem::Of(world).playingCount(), 0u);
}

}  // namespace
}  // namespace meadow

namespace meadow {
namespace {

// A tween begun in a frame's update ends in the same frame as a wait of the same length begun there.
class BeginsTogether : public Component {
public:
    // Frame numbers of the two ends; 0 means that the end has not come yet.
    std::uint64_t waitEnded = 0, tweenEnded = 0;
    // Begins the tween and the routine in one call, so both lengths are counted from the same
    // frame.
    void Start() override {
        auto* tween = TweenScale::Begin(gameObject(), 1, {2, 2, 2});
        tween->onFinished.Add([this] { tweenEnded = gameObject().world().time().frameCount(); });
        StartRoutine(WaitThenRecord());
    }

private:
    Routine WaitThenRecord() {
        co_await Wait(1);
        waitEnded = gameObject().world().time().frameCount();
    }
};

TEST_F(TweenTest, TweenEndsInTheFrameAWaitOfTheSameLengthEnds) {
    auto* probe = Thing().AddComponent<BeginsTogether>();
    Seconds(1.5);
    // Without this, two ends that never came would both be 0 and pass as equal.
    ASSERT_NE(probe->waitEnded, 0u);
    EXPECT_EQ(probe->tweenEnded, probe->waitEnded);
}

}  // namespace
}  // namespace meadow

namespace meadow {
namespace {

// What a tween group builds on: a tween that does not move by time, switches its members on one
// after another from their finished callbacks, and finishes itself.
class ChainOfTweens : public Tweener {
public:
    // Plain pointers to tweens owned elsewhere. The list must be filled before Awake runs, because
    // Awake is where the members are hooked up.
    std::vector<Tweener*> members;
    // Index of the member now playing. Nothing sets it back, so a chain plays through once.
    std::size_t current = 0;

protected:
    // Switches every member off so that none plays before its turn. This has to come before
    // OnEnable, or it would switch the first member off again.
    void Awake() override {
        for (Tweener* m : members) {
            m->onFinished.Add([this] { MemberFinished(); });
            m->SetEnabled(false);
        }
    }
    void OnEnable() override {
        Tweener::OnEnable();
        if (!members.empty()) members.front()->SetEnabled(true);
    }
    // Does nothing, so passing time cannot finish the chain; only its last member does.
    void Advance(double) override {}
    void OnUpdate(float, bool) override {}

private:
    // With three members, the first two finishes move current to 1 and 2 and switch that member
    // on; the third makes it 3, past the end, and the chain finishes.
    void MemberFinished() {
        if (++current >= members.size())
            Finish();
        else
            members[current]->SetEnabled(true);
    }
};

TEST_F(TweenTest, GroupOfTweensPlaysItsMembersInTurnAndReportsOnce) {
    ChainOfTweens* chain = nullptr;
    std::vector<GameObject*> parts;
    {
        // Holds back Awake until the closing brace, since the members are assigned only after the
        // component has been added.
        World::BuildScope scope(world);
        GameObject& group = Thing("group");
        std::vector<Tweener*> members;
        for (int i = 0; i < 3; ++i) {
            GameObject& part = group.AddChild("part" + std::to_string(i));
            auto* move = part.AddComponent<TweenPosition>();
            move->to = {100, 0, 0};
            move->duration = 0.5f;
            members.push_back(move);
            parts.push_back(&part);
        }
        chain = group.AddComponent<ChainOfTweens>();
        chain->members = members;
    }
    int finished = 0;
    chain->onFinished.Add([&] { ++finished; });
    Seconds(0.5);
    EXPECT_FLOAT_EQ(X(*parts[0]), 100);
    // The second part is switched on in the frame the first one ends, but does not move until the
    // next.
    EXPECT_FLOAT_EQ(X(*parts[1]), 0);
    Seconds(0.25);
    EXPECT_NEAR(X(*parts[1]), 50, 1e-2);
    // Now 1.5 s in all, exactly three members of 0.5 s each.
    Seconds(0.75);
    EXPECT_FLOAT_EQ(X(*parts[2]), 100);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(chain->enabled());
    Seconds(2);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace meadow
