/*
 * Gives the local date and time from the system clock, unless SetFixed has stored a value, which
 * Now then returns unchanged on each call.
 */
#include "platform/core/clock.h"

#include <chrono>
#include <ctime>

namespace meadow {
namespace {
std::optional<LocalDateTime>& fixedTime() {
    static std::optional<LocalDateTime> fixed;
    return fixed;
}
}  // namespace

LocalDateTime WallClock::Now() {
    if (fixedTime()) return *fixedTime();
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Taken from the same reading as the seconds, so the two belong together.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    // tm counts years from 1900 and months from 0: 124 and 0 mean January 2024.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
            static_cast<int>(ms)};
}

void WallClock::SetFixed(std::optional<LocalDateTime> when) { fixedTime() = when; }

}  // namespace meadow
