#pragma once
// Four neighbouring pixels mixed bilinearly over alpha-weighted colour in doubles, `fx` and `fy`
// of the way to the second across and down: what the renderer's integer and float mixes must
// match within their rounding.

#include <cmath>
#include <cstdint>

namespace meadow::testing_support {

inline std::uint32_t BilinearReference(const std::uint32_t (&q)[4], double fx, double fy) {
    const double weight[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    double a = 0, c[3] = {0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        const double alpha = (q[k] >> 24) * weight[k];
        a += alpha;
        for (int i = 0; i < 3; ++i) c[i] += alpha * ((q[k] >> (16 - 8 * i)) & 0xff);
    }
    if (a < 0.5) return 0;
    std::uint32_t out = static_cast<std::uint32_t>(std::lround(a)) << 24;
    for (int i = 0; i < 3; ++i) out |= static_cast<std::uint32_t>(std::lround(c[i] / a)) << (16 - 8 * i);
    return out;
}

}  // namespace meadow::testing_support
