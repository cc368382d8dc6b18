/*
 * Checks that a world wants its next step at once while a particle burst lives and sleeps without
 * limit after it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/world.h"
#include "platform/render/particle_system.h"

namespace meadow {
namespace {

TEST(ParticleIdle, ALiveBurstKeepsAWindowedLoopAwakeAndADeadOneLetsItSleep) {
    World world;
    ParticleSettings s;
    s.count = 4;
    s.duration = 0.1f;
    s.lifetime = {0.2f, 0.2f};
    world.CreateObject("fx").AddComponent<ParticleSystem>(s);
    world.Step(1.0 / 60);
    world.Step(1.0 / 60);
    EXPECT_EQ(world.SecondsUntilWake(), 0);
    // Half a second of steps; the burst needs about 0.1 + 0.2 = 0.3 s.
    for (int i = 0; i < 30; ++i) world.Step(1.0 / 60);  // past the last particle's life
    EXPECT_TRUE(std::isinf(world.SecondsUntilWake()));
}

}  // namespace
}  // namespace meadow
