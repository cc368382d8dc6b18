#pragma once
// Playing the memory suite in tests: a driver started at a scene, what the house adverts show,
// and the helpers of tests/support/screen_driver.h.

#include <string>

#include "app/suites.h"
#include "platform/services/house_advert_service.h"
#include "platform/services/services.h"
#include "platform/testing/driver.h"
#include "tests/support/screen_driver.h"

namespace meadow::testing {

inline DriverOptions MemoryScreenAt(std::string scene, Vec2 screen = {1280, 720}) {
    DriverOptions options;
    options.registerScenes = RegisterMemorySuite;
    options.scene = std::move(scene);
    options.screenSize = screen;
    return options;
}

// The memory suite's effect for every button.
inline constexpr const char* kEffectTap = "Sounds/fx/tap";

// The advertising stand-in the memory suite installs.
inline HouseAdvertService& HouseAdverts() { return dynamic_cast<HouseAdvertService&>(Services::Shared().Adverts()); }

}  // namespace meadow::testing
