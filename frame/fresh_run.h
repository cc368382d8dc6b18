#pragma once
// The frame's shared state of a run (the store, the settings, the scene stack) made afresh from
// what the data folder now holds: for tests and the test driver, after they point the data folder
// at a new place. The app itself never needs it.

namespace meadow {

void StartFreshRun();

}  // namespace meadow
