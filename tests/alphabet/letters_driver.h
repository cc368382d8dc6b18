#pragma once
// Playing the letters suite in tests: a driver started at a scene, and the helpers of
// tests/support/screen_driver.h.

#include <string>

#include "app/suites.h"
#include "platform/testing/driver.h"
#include "tests/support/screen_driver.h"

namespace meadow::testing {

inline DriverOptions LettersAt(std::string scene, Vec2 screen = {1280, 720}) {
    DriverOptions options;
    options.registerScenes = RegisterLettersSuite;
    options.scene = std::move(scene);
    options.screenSize = screen;
    return options;
}

inline constexpr const char* kTapClip = "Sounds/onec/ButtonTap";

}  // namespace meadow::testing
