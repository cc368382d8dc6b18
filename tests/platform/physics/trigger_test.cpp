/*
 * Checks the enter, stay and exit notices sent when two boxes overlap and at least one is a
 * trigger. An Ear on an object appends what it hears to g_heard; Step empties that list, runs one
 * frame and returns a copy, so the result holds that frame's notices in order. Disabling,
 * deactivating and loading a scene send their exits straight away, outside a step, so those tests
 * clear and read g_heard themselves. Destroyed things take part in one more step and leave at its
 * end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"

namespace meadow {
namespace {

// Shared by the Ears of all objects, including those built by a scene, so the order between
// listeners is kept. SetUp empties it because it outlives each test.
std::vector<std::string> g_heard;

// Writes "listener enter other" for every notification its object gets.
class Ear : public Component {
public:
    // Empty unless a test sets it, hence the check before the call: calling an empty std::function
    // throws.
    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        // Noted before the callback runs, so anything the callback sets off, such as an exit, is
        // listed after this enter.
        Note("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

private:
    void Note(const char* what, Collider& other) {
        g_heard.push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
    }
};

using Heard = std::vector<std::string>;

class TriggerTest : public ::testing::Test {
protected:
    void SetUp() override { g_heard.clear(); }

    Collider* Box(const std::string& name, Vec3 position, bool trigger) {
        GameObject& o = world.CreateObject(name);
        o.transform().SetLocalPosition(position);
        o.AddComponent<Ear>();
        auto* c = o.AddComponent<Collider>();
        c->isTrigger = trigger;
        return c;
    }
    // One frame; returns what was heard in it.
    Heard Step() {
        g_heard.clear();
        world.Step(1.0 / 60);
        return g_heard;
    }

    World world;
};

TEST_F(TriggerTest, EnterOnTheFirstFrameStayOnLaterFramesExitWhenApart) {
    Box("target", {0, 0, 0}, true);
    Collider* card = Box("card", {5, 0, 0}, false);
    EXPECT_EQ(Step(), Heard{});

    // Boxes one unit wide overlap while their centres are less than 1 apart, so 0.9 meets the
    // target and 1.1 below leaves it.
    card->transform().SetLocalPosition({0.9f, 0, 0});
    EXPECT_EQ(Step(), (Heard{"target enter card", "card enter target"}));
    EXPECT_EQ(Step(), (Heard{"target stay card", "card stay target"}));
    EXPECT_EQ(Step(), (Heard{"target stay card", "card stay target"}));

    card->transform().SetLocalPosition({1.1f, 0, 0});
    EXPECT_EQ(Step(), (Heard{"target exit card", "card exit target"}));
    EXPECT_EQ(Step(), Heard{});

    card->transform().SetLocalPosition({0, 0, 0});
    EXPECT_EQ(Step(), (Heard{"target enter card", "card enter target"}));
}

TEST_F(TriggerTest, OnlyPairsWithATriggerOnDifferentObjectsThatOverlapIn3DCount) {
    // These two overlap each other throughout, but neither is a trigger, so nothing is ever heard
    // between them.
    Box("plain-a", {0, 0, 0}, false);
    Box("plain-b", {0.5f, 0, 0}, false);
    Collider* away = Box("behind", {0, 0, 1}, true);  // flat boxes one unit apart in depth
    // Half a unit deep around z 1 gives z 0.75 to 1.25, which stops short of the boxes at z 0.
    away->size = {1, 1, 0.5f};
    // A second collider on a trigger's own object is not its partner.
    GameObject& twin = world.CreateObject("twin");
    // Far from the other boxes, so only the twin's own two colliders could make a sound here.
    twin.transform().SetLocalPosition({20, 0, 0});
    twin.AddComponent<Ear>();
    twin.AddComponent<Collider>()->isTrigger = true;
    twin.AddComponent<Collider>();
    EXPECT_EQ(Step(), Heard{});

    away->size = {1, 1, 2};  // now reaches z 0
    const Heard heard = Step();
    EXPECT_EQ(heard, (Heard{"behind enter plain-a", "plain-a enter behind", "behind enter plain-b",
                            "plain-b enter behind"}));
}

TEST_F(TriggerTest, TwoTriggersMeetOnceAndEachHearsOncePerFrame) {
    Box("first", {0, 0, 0}, true);
    Box("second", {0.5f, 0, 0}, true);
    EXPECT_EQ(Step(), (Heard{"first enter second", "second enter first"}));
    EXPECT_EQ(Step(), (Heard{"first stay second", "second stay first"}));
    // The pair is held as one contact although both sides are triggers; two would double the
    // notices.
    EXPECT_EQ(world.System<PhysicsSystem>().contactCount(), 1u);
}

TEST_F(TriggerTest, DisablingEitherSideEndsTheOverlapAtOnce) {
    Collider* target = Box("target", {0, 0, 0}, true);
    Collider* card = Box("card", {0, 0, 0}, false);
    Step();

    g_heard.clear();
    card->SetEnabled(false);
    // Read with no step in between: the exit is sent from within SetEnabled, and the disabled side
    // hears it as well. The next step must not repeat it.
    EXPECT_EQ(g_heard, (Heard{"target exit card", "card exit target"}));
    EXPECT_EQ(Step(), Heard{});
    card->SetEnabled(true);
    EXPECT_EQ(Step(), (Heard{"target enter card", "card enter target"}));

    g_heard.clear();
    target->gameObject().SetActive(false);
    EXPECT_EQ(g_heard, (Heard{"target exit card", "card exit target"}));
    EXPECT_EQ(Step(), Heard{});
    target->gameObject().SetActive(true);
    EXPECT_EQ(Step(), (Heard{"target enter card", "card enter target"}));
}

TEST_F(TriggerTest, DestroyingOneSideSendsTheExitToTheOtherOnly) {
    Box("target", {0, 0, 0}, true);
    Collider* card = Box("card", {0, 0, 0}, false);
    // Also overlaps the target, to show that losing one partner leaves the other contact going.
    // The two cards overlap each other too, but neither is a trigger.
    Collider* card2 = Box("card2", {0.2f, 0, 0}, false);
    Step();

    world.Destroy(&card->gameObject());
    // Still there until the end of the frame, so it stays once more, then leaves.
    EXPECT_EQ(Step(), (Heard{"target stay card", "card stay target", "target stay card2", "card2 stay target",
                             "target exit card"}));
    EXPECT_EQ(Step(), (Heard{"target stay card2", "card2 stay target"}));

    world.Destroy(&world.Find("target")->transform().gameObject());
    EXPECT_EQ(Step(), (Heard{"target stay card2", "card2 stay target", "card2 exit target"}));
    EXPECT_EQ(Step(), Heard{});
    EXPECT_EQ(world.System<PhysicsSystem>().contactCount(), 0u);
    (void)card2;
}

TEST_F(TriggerTest, ASceneLoadEndsTheOverlapsOfAKeptObjectAndTellsOnlyIt) {
    world.RegisterScene("board", [](World& w) {
        GameObject& table = w.CreateObject("table");
        GameObject& piece = table.AddChild("piece");
        piece.AddComponent<Ear>();
        piece.AddComponent<Collider>();
        GameObject& other = w.CreateObject("other");
        other.AddComponent<Ear>();
        other.AddComponent<Collider>()->isTrigger = true;
    });
    world.RegisterScene("empty", [](World&) {});
    Collider* kept = Box("kept", {0, 0, 0}, true);
    // Keeps the object through both scene loads; the board's own objects go when the empty scene
    // replaces them.
    world.MarkPersistent(kept->gameObject());
    ASSERT_TRUE(world.LoadSceneNow("board"));
    Step();

    g_heard.clear();
    ASSERT_TRUE(world.LoadSceneNow("empty"));
    // Sorted so that the check does not depend on the order in which the old scene's objects go.
    std::sort(g_heard.begin(), g_heard.end());
    // The piece and the other box overlapped as well, but both went with the scene, so neither
    // hears an exit.
    EXPECT_EQ(g_heard, (Heard{"kept exit other", "kept exit piece"}));
    EXPECT_EQ(Step(), Heard{});
}

TEST_F(TriggerTest, DestroyingTheColliderAloneStillTellsItsObject) {
    Box("target", {0, 0, 0}, true);
    Collider* card = Box("card", {0, 0, 0}, false);
    Step();
    // Destroys the component and not its object. The card's Ear lives on, so unlike with a
    // destroyed object both sides hear the exit.
    world.Destroy(card);
    EXPECT_EQ(Step(), (Heard{"target stay card", "card stay target", "target exit card", "card exit target"}));
    EXPECT_EQ(Step(), Heard{});
}

TEST_F(TriggerTest, APartnerDisabledInsideTheEnterHearsNothingAndTheTriggerHearsItLeave) {
    Collider* target = Box("target", {0, 0, 0}, true);
    Box("card", {0, 0, 0}, false);
    // The trigger is told first, so its callback disables the card before the card's own enter is
    // due. The card then hears neither an enter nor an exit.
    target->gameObject().GetComponent<Ear>()->onEnter = [](Collider& other) { other.SetEnabled(false); };
    EXPECT_EQ(Step(), (Heard{"target enter card", "target exit card"}));
    EXPECT_EQ(Step(), Heard{});
}

TEST_F(TriggerTest, ACardDroppedOnTheTargetInTheSameFrameItMovedIsSeenThatFrame) {
    Box("target", {0, 0, 0}, true);
    Collider* card = Box("card", {3, 0, 0}, false);
    // Moved in Update, seen by the physics step of the same frame.
    struct Mover : Component {
        void Update() override { transform().SetLocalPosition({0.3f, 0, 0}); }
    };
    // The card starts 3 units away, so an enter in the very first step proves that overlaps are
    // looked for after Update has run.
    card->gameObject().AddComponent<Mover>();
    EXPECT_EQ(Step(), (Heard{"target enter card", "card enter target"}));
}

}  // namespace
}  // namespace meadow
