/*
 * Collects reset callbacks and runs them all on request.
 */
#include "platform/core/shared_state.h"

#include <vector>

namespace meadow {
namespace {
std::vector<std::function<void()>>& resets() {
    // Created on first use, so static initialisers elsewhere may register.
    static std::vector<std::function<void()>> all;
    return all;
}
}  // namespace

void RegisterSharedStateReset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void ResetSharedState() {
    for (auto& reset : resets()) reset();
}

}  // namespace meadow
