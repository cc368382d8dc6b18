#pragma once
// The platform's pseudo-random generator. Games draw from the shared one; tests seed it.

#include <cstdint>
#include <random>

namespace meadow {

class Random {
public:
    explicit Random(std::uint32_t seed = 5489u) : m_engine(seed) {}

    // Uniform integer in [min, max); `min` when the range is empty.
    int Range(int min, int max);
    // Uniform float in [min, max].
    float Range(float min, float max);
    // Uniform float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

    static Random& Shared();
    static void SeedShared(std::uint32_t seed) { Shared() = Random(seed); }

private:
    std::mt19937 m_engine;
};

}  // namespace meadow
