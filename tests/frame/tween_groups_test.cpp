/*
 * Tests the two kinds of tween group: a sequence, which enables its members one after another, and
 * a concurrent group, which enables them all at once. Build makes a group from a list of durations
 * and leaves it disabled, a test enables it, and Run steps the world frame by frame. The enabled
 * state of the members shows who is playing, and the times collected in reports show when and how
 * often the group announced its end.
 */
#include "frame/tween_groups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"

namespace meadow {
namespace {

constexpr double kGroupFrame = 1.0 / 60;

// A tween that only takes time.
class Pause : public Tweener {
protected:
    // Nothing is animated, because the groups depend only on when a member starts and ends.
    void OnUpdate(float, bool) override {}
};

class TweenGroupTest : public ::testing::Test {
protected:
    // Members of the given durations (0: an empty entry) and the group, built as a scene builds
    // them: the fields are set before anything wakes.
    template <class Group>
    Group& Build(const std::vector<float>& durations) {
        // The scope lasts until Build returns, which holds back waking until the durations, the
        // member list and the disabled state are all in place.
        World::BuildScope scope(world);
        GameObject& object = world.CreateObject("Group");
        std::vector<Tweener*> members;
        for (float duration : durations) {
            if (duration == 0) {
                // An empty entry keeps its place in the list, so member indexes match the
                // positions in durations.
                members.push_back(nullptr);
                continue;
            }
            auto* member = object.AddChild("Member" + std::to_string(members.size())).AddComponent<Pause>();
            member->duration = duration;
            members.push_back(member);
        }
        auto* group = object.AddComponent<Group>();
        group->tweeners = members;
        // Disabled before it can wake, so that no member starts until the test enables the group.
        group->SetEnabled(false);
        group->onFinished.Add([this] { reports.push_back(world.time().realtimeSinceStartup()); });
        return *group;
    }
    void Run(double seconds) {
        // The small margin absorbs rounding in the summed time, which could otherwise add a frame:
        // 0.6 seconds should be 36 steps, not 37.
        for (double t = 0; t < seconds - 1e-9; t += kGroupFrame) world.Step(kGroupFrame);
    }
    static std::vector<bool> Playing(const std::vector<Tweener*>& members) {
        std::vector<bool> playing;
        // An empty entry counts as not playing.
        for (Tweener* member : members) playing.push_back(member && member->enabled());
        return playing;
    }

    World world;
    std::vector<double> reports;
};

TEST_F(TweenGroupTest, ASequencePlaysItsMembersInTurnAndReportsOnceAfterTheLast) {
    auto& sequence = Build<TweenSequence>({0.5f, 0.25f, 0.5f});
    world.Step(kGroupFrame);
    EXPECT_EQ(Playing(sequence.tweeners), (std::vector<bool>{false, false, false}));
    sequence.SetEnabled(true);
    const double start = world.time().realtimeSinceStartup();
    EXPECT_EQ(Playing(sequence.tweeners), (std::vector<bool>{true, false, false}));
    // The members end at about 0.5, 0.75 and 1.25 seconds. After 0.6 the second is playing, and
    // after 0.9 the third.
    Run(0.6);
    EXPECT_EQ(Playing(sequence.tweeners), (std::vector<bool>{false, true, false}));
    Run(0.3);
    EXPECT_EQ(Playing(sequence.tweeners), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(reports.empty());
    Run(1);
    ASSERT_EQ(reports.size(), 1u);
    // Each member ends on a whole frame, so the total may run late by up to a frame per member,
    // three in all.
    EXPECT_NEAR(reports[0] - start, 1.25, 3 * kGroupFrame);
    EXPECT_FALSE(sequence.enabled());
}

TEST_F(TweenGroupTest, ASequencePlayedAgainReportsAfterItsFirstMember) {
    auto& sequence = Build<TweenSequence>({0.25f, 0.25f, 0.25f});
    sequence.SetEnabled(true);
    Run(1);
    ASSERT_EQ(reports.size(), 1u);
    sequence.SetEnabled(true);
    Run(1);
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(Playing(sequence.tweeners), (std::vector<bool>{false, false, false}));
}

TEST_F(TweenGroupTest, ASequenceWithAnEmptyEntryStopsThereWithoutReporting) {
    auto& sequence = Build<TweenSequence>({0.25f, 0, 0.25f});
    sequence.SetEnabled(true);
    Run(2);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(Playing(sequence.tweeners), (std::vector<bool>{false, false, false}));
    // The index stays at the empty entry, so the third member is never started and the end is
    // never announced.
    EXPECT_EQ(sequence.currentTweenIndex, 1);
}

TEST_F(TweenGroupTest, AConcurrentGroupReportsOnceWhenTheLastMemberEnds) {
    auto& group = Build<TweenConcurrent>({0.5f, 0.25f, 0.75f});
    group.SetEnabled(true);
    const double start = world.time().realtimeSinceStartup();
    EXPECT_EQ(Playing(group.tweeners), (std::vector<bool>{true, true, true}));
    Run(0.6);
    EXPECT_EQ(Playing(group.tweeners), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(reports.empty());
    Run(1);
    ASSERT_EQ(reports.size(), 1u);
    // The group lasts as long as its longest member, 0.75 seconds, not the sum of the three.
    EXPECT_NEAR(reports[0] - start, 0.75, 3 * kGroupFrame);
}

TEST_F(TweenGroupTest, AConcurrentGroupPlayedAgainNeverReports) {
    auto& group = Build<TweenConcurrent>({0.25f, 0.25f});
    group.SetEnabled(true);
    Run(1);
    group.SetEnabled(true);
    Run(1);
    // The one report is from the first run; the second run ends without announcing itself, so
    // listeners can't count on onFinished after a replay.
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(TweenGroupTest, SwitchingAGroupOffSwitchesItsMembersOff) {
    auto& group = Build<TweenConcurrent>({0.5f, 0.5f});
    group.SetEnabled(true);
    world.Step(kGroupFrame);
    group.SetEnabled(false);
    EXPECT_EQ(Playing(group.tweeners), (std::vector<bool>{false, false}));
    // Running on past the 0.5 second durations shows that a group switched off midway doesn't
    // report later.
    Run(1);
    EXPECT_TRUE(reports.empty());
}

TEST_F(TweenGroupTest, BeginPlaysTheGroupFromItsFirstMember) {
    auto& sequence = Build<TweenSequence>({0.25f, 0.25f});
    // Begin returns the sequence already on the object instead of adding another, and its first
    // member is playing before any step.
    EXPECT_EQ(TweenSequence::Begin(sequence.gameObject(), 1), &sequence);
    EXPECT_EQ(Playing(sequence.tweeners), (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace meadow
