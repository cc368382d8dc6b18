#include "platform/core/random.h"

namespace meadow {

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Plain modulo of 32 bits keeps results the same on every standard library.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(m_engine() % span));
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    const double unit = static_cast<double>(m_engine()) / 4294967295.0;
    return static_cast<float>(min + (max - min) * unit);
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

}  // namespace meadow
