#pragma once
// Shared objects that live for the whole run (settings, stores, catalogues) register how to
// forget themselves, so the test driver can start every game afresh inside one test process.

#include <functional>

namespace meadow {

void RegisterSharedStateReset(std::function<void()> reset);
// Runs every registered reset, in the order they were registered.
void ResetSharedState();

}  // namespace meadow
