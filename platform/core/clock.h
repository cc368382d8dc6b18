#pragma once
// The platform's wall clock (local date and time). Tests set it, so code that seeds from the
// clock is reproducible.

#include <cstdint>
#include <optional>

namespace meadow {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
};

class WallClock {
public:
    static LocalDateTime Now();
    // Freezes the clock at `when` (tests); std::nullopt returns to the system clock.
    static void SetFixed(std::optional<LocalDateTime> when);
};

}  // namespace meadow
