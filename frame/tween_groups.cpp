/*
 * Drives groups of tweens by their members' finished callbacks. Awake hooks each member and
 * switches it off; OnEnable then starts the first member or all of them, each finish calls
 * OnTweenFinished, and the last one calls the group's own Finish.
 */
#include "frame/tween_groups.h"

#include "platform/core/ref.h"

namespace meadow {
namespace {

// The member reports to the group for as long as the group exists.
template <class Group>
void TakeOver(Group& group) {
    for (Tweener* member : group.tweeners) {
        if (!member) continue;
        // The callback holds a Ref, not a bare pointer, so a member that outlives its group finds
        // null and does nothing.
        member->onFinished.Add([self = Ref<Group>(&group)] {
            if (Group* g = self.Get()) g->OnTweenFinished();
        });
        member->SetEnabled(false);
    }
}

void SwitchAll(const std::vector<Tweener*>& members, bool on) {
    for (Tweener* member : members)
        if (member) member->SetEnabled(on);
}

}  // namespace

void TweenSequence::Awake() { TakeOver(*this); }

void TweenSequence::OnEnable() {
    Tweener::OnEnable();
    if (!tweeners.empty() && tweeners.front()) tweeners.front()->SetEnabled(true);
}

void TweenSequence::OnDisable() {
    Tweener::OnDisable();
    SwitchAll(tweeners, false);
}

void TweenSequence::OnTweenFinished() {
    ++currentTweenIndex;
    // With three members the index goes 1, 2, 3 over the finishes, and 3 > 2 ends the group.
    if (currentTweenIndex > static_cast<std::int32_t>(tweeners.size()) - 1) {
        Finish();
        return;
    }
    if (Tweener* next = tweeners[static_cast<std::size_t>(currentTweenIndex)]) next->SetEnabled(true);
}

void TweenConcurrent::Awake() { TakeOver(*this); }

void TweenConcurrent::OnEnable() {
    Tweener::OnEnable();
    SwitchAll(tweeners, true);
}

void TweenConcurrent::OnDisable() {
    Tweener::OnDisable();
    SwitchAll(tweeners, false);
}

void TweenConcurrent::OnTweenFinished() {
    ++finishedTweensCount;
    if (finishedTweensCount == static_cast<std::int32_t>(tweeners.size())) Finish();
}

}  // namespace meadow
