/*
 * Follows particle bursts from emission through random ranges, motion and fading to the quad
 * handed to the renderer. The fixture seeds the shared random generator, Burst() adds the
 * component and Advance() moves the world in fixed steps. A burst emits its first particle as soon
 * as it is added, so seed and settings must be in place before that. Several checks depend on the
 * moment they look: after the last emission but before the shortest life, the whole burst is
 * present.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/render/draw_collector.h"
#include "platform/render/particle_system.h"

namespace meadow {
namespace {

ParticleSettings Stars() {
    ParticleSettings s;
    s.texture = "FX/Textures/star";
    s.count = 24;
    s.duration = 0.15f;
    s.lifetime = {0.6f, 1.2f};
    s.speed = {120, 320};
    s.angle = {0, 360};
    s.size = {18, 40};
    s.endSizeFactor = 0.2f;
    s.gravity = -300;
    s.spin = {-180, 180};
    s.colors = {{1, 0.847f, 0.302f, 1}, Color::White()};
    s.fadeOut = true;
    return s;
}

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() {
        world.SetScreenSize({1280, 720});
        Random::SeedShared(7);
    }
    ParticleSystem* Burst(const ParticleSettings& s, Transform* parent = nullptr) {
        return world.CreateObject("fx_stars", parent).AddComponent<ParticleSystem>(s);
    }
    // The small margin keeps rounding in t from adding a step: 0.5 s at 1/60 takes 30 steps. A
    // time that is no multiple of the step is overshot, so 0.51 s takes 31.
    void Advance(double seconds, double step) {
        for (double t = 0; t < seconds - 1e-9; t += step) world.Step(step);
    }

    World world;
};

TEST_F(ParticleSystemTest, EmitsCountOverTheDurationThenAllAreGoneAfterTheLongestLife) {
    const ParticleSettings s = Stars();
    ParticleSystem* fx = Burst(s);
    EXPECT_EQ(fx->emittedCount(), 1);  // the first leaves at once

    const double step = 1.0 / 240;
    // Emissions are duration / count apart and start at 0, so the last of 24 is due at 0.15 * 23 /
    // 24 = 0.14375 s, a little before the duration ends.
    const double lastDue = s.duration * (s.count - 1) / s.count;
    double t = 0;
    double allOutAt = -1;
    while (t < s.duration + s.lifetime.max + 2 * step) {
        world.Step(step);
        t += step;
        ASSERT_LE(fx->emittedCount(), s.count);
        if (t < lastDue - 1e-4) {
            EXPECT_LT(fx->emittedCount(), s.count) << "at " << t;
        }
        if (allOutAt < 0 && fx->emittedCount() == s.count) allOutAt = t;
        // Nobody dies before the shortest life.
        if (t < s.lifetime.min - 1e-4) {
            EXPECT_EQ(fx->particleCount(), fx->emittedCount()) << "at " << t;
        }
    }
    EXPECT_GT(allOutAt, 0);
    EXPECT_LE(allOutAt, s.duration + 1e-6);
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->IsAlive());
}

TEST_F(ParticleSystemTest, EveryParticleDrawsFromItsRanges) {
    const ParticleSettings s = Stars();
    ParticleSystem* fx = Burst(s);
    // 0.2 s is past the 0.15 s of emission and short of the shortest life, 0.6 s, so all 24 are
    // alive.
    Advance(0.2, 1.0 / 60);
    ASSERT_EQ(fx->particleCount(), s.count);
    for (const Particle& p : fx->particles()) {
        EXPECT_GE(p.lifetime, s.lifetime.min);
        EXPECT_LE(p.lifetime, s.lifetime.max);
        EXPECT_GE(p.startSize, s.size.min);
        EXPECT_LE(p.startSize, s.size.max);
        EXPECT_GE(p.spin, s.spin.min);
        EXPECT_LE(p.spin, s.spin.max);
        // In 0.2 s, gravity of -300 could change a speed by up to 60, yet only 0.001 is allowed:
        // velocity has to keep its launch value, with the fall worked out apart from it.
        const float speed = p.velocity.Length();
        EXPECT_GE(speed, s.speed.min - 1e-3f);
        EXPECT_LE(speed, s.speed.max + 1e-3f);
        EXPECT_TRUE(p.color == s.colors[0] || p.color == s.colors[1]);
    }
    // Directions spread all round, not along one line.
    float lowest = 1e9f, highest = -1e9f;
    for (const Particle& p : fx->particles()) {
        lowest = std::min(lowest, p.velocity.y);
        highest = std::max(highest, p.velocity.y);
    }
    EXPECT_LT(lowest, 0);
    EXPECT_GT(highest, 0);
}

TEST_F(ParticleSystemTest, ASeededGeneratorRepeatsTheBurstExactly) {
    auto run = [&](std::uint32_t seed) {
        World w;
        // Seeding comes before the component, whose first particle draws its values at once. After
        // 20 steps, a third of a second, all 24 are out and none has died, so 24 * 6 = 144 values
        // are compared.
        Random::SeedShared(seed);
        auto* fx = w.CreateObject("fx").AddComponent<ParticleSystem>(Stars());
        for (int i = 0; i < 20; ++i) w.Step(1.0 / 60);
        std::vector<float> state;
        for (const Particle& p : fx->particles())
            state.insert(state.end(), {p.position.x, p.position.y, p.size, p.rotation, p.alpha, p.color.g});
        return state;
    };
    const auto first = run(11);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(run(11), first);
    EXPECT_NE(run(12), first);
}

TEST_F(ParticleSystemTest, AParticleFliesFallsSpinsShrinksAndFades) {
    ParticleSettings s;
    s.count = 1;
    s.lifetime = {1, 1};
    s.speed = {100, 100};
    s.angle = {0, 0};
    s.size = {20, 20};
    s.endSizeFactor = 0.2f;
    s.gravity = -300;
    s.spin = {90, 90};
    s.fadeOut = true;
    ParticleSystem* fx = Burst(s);
    Advance(0.5, 1.0 / 60);
    ASSERT_EQ(fx->particleCount(), 1);
    const Particle& p = fx->particles().front();
    // Half of a 1 s life has passed: y is -300 * 0.5 * 0.5 / 2 = -37.5, and size is halfway from
    // 20 to 20 * 0.2 = 4. Adding up gravity step by step would give -36.25 or -38.75 for y,
    // outside the tolerance.
    EXPECT_NEAR(p.position.x, 50, 1e-3f);
    EXPECT_NEAR(p.position.y, -37.5f, 1e-3f);
    EXPECT_NEAR(p.size, 12, 1e-3f);
    EXPECT_NEAR(p.rotation, 45, 1e-3f);
    EXPECT_NEAR(p.alpha, 0.5f, 1e-4f);

    // At time scale 0, two seconds of steps must neither move nor age the particle; had they
    // counted, it would be gone.
    world.time().SetTimeScale(0);
    Advance(2, 1.0 / 60);
    ASSERT_EQ(fx->particleCount(), 1);
    EXPECT_NEAR(fx->particles().front().position.x, 50, 1e-3f);
    world.time().SetTimeScale(1);
    Advance(0.51, 1.0 / 60);
    EXPECT_EQ(fx->particleCount(), 0);
}

TEST_F(ParticleSystemTest, DrawsInTheLocalUnitsOfItsObjectOnItsSortingLayer) {
    world.CreateObject("camera").AddComponent<Camera>()->transform().SetLocalPosition({0, 0, -10});
    GameObject& uiRoot = world.CreateObject("ui");
    uiRoot.transform().SetLocalScale({1.0f / 360, 1.0f / 360, 1});  // a UI unit is a pixel here
    // Speed, spin and end size keep their defaults; the extent checks below rely on a particle
    // that stays in place at full size.
    ParticleSettings s;
    s.texture = "FX/Textures/star";
    s.count = 1;
    s.lifetime = {1, 1};
    s.size = {20, 20};
    s.colors = {{1, 0, 0, 0.8f}};
    s.fadeOut = true;
    ParticleSystem* fx = Burst(s, &uiRoot.transform());
    fx->transform().SetLocalPosition({100, 0, 0});
    fx->sortingLayerName = "foreground";
    fx->sortingOrder = 10;
    Advance(0.25, 1.0 / 60);

    const auto lists = BuildFrame(world);
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0].commands.size(), 1u);
    const DrawCommand& cmd = lists[0].commands[0];
    EXPECT_EQ(cmd.source, DrawSource::Texture);
    EXPECT_EQ(cmd.name, "FX/Textures/star");
    EXPECT_EQ(cmd.key.sortingLayer, SortingLayerId("foreground"));
    EXPECT_EQ(cmd.key.depth, 10);
    ASSERT_EQ(cmd.vertices.size(), 4u);
    float left = 1e9f, right = -1e9f;
    for (const DrawVertex& v : cmd.vertices) {
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        // The colour's own alpha of 0.8 times the 0.75 left after a quarter of the life gives 0.6.
        EXPECT_NEAR(v.color.a, 0.8f * 0.75f, 1e-3f);
    }
    EXPECT_NEAR(left, 640 + 100 - 10, 1e-2f);
    EXPECT_NEAR(right, 640 + 100 + 10, 1e-2f);
}

TEST_F(ParticleSystemTest, PlayStartsTheBurstAgainAndStopEndsEmissionOnly) {
    ParticleSystem* fx = Burst(Stars());
    Advance(0.05, 1.0 / 60);
    const int emitted = fx->emittedCount();
    ASSERT_GT(emitted, 1);
    // Stopped after 0.05 s, with only part of the burst out. At 0.25 s none of those has reached
    // the shortest life, so both counts stay as they were.
    fx->Stop();
    Advance(0.2, 1.0 / 60);
    EXPECT_EQ(fx->emittedCount(), emitted);
    EXPECT_EQ(fx->particleCount(), emitted);
    // Play() drops the particles still in flight as well as resetting the count, and the new first
    // one leaves at once.
    fx->Play();
    EXPECT_EQ(fx->emittedCount(), 1);
    EXPECT_EQ(fx->particleCount(), 1);
    Advance(0.2, 1.0 / 60);
    EXPECT_EQ(fx->emittedCount(), 24);
}

}  // namespace
}  // namespace meadow
