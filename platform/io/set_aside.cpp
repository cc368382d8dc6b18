/*
 * Gets a damaged file out of the way by renaming it within its own folder, so its contents are not
 * copied. A free name is picked first, because a POSIX rename would replace a file already there.
 */
#include "platform/io/set_aside.h"

#include <ctime>
#include <string>

namespace meadow {
namespace {

std::string UtcTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// "<file>.damaged-<time>", with a counter when several damaged files are found within one second.
std::filesystem::path FreeDamagedName(const std::filesystem::path& file) {
    const std::string base = file.string() + ".damaged-" + UtcTimestamp();
    std::filesystem::path candidate = base;
    std::error_code error;
    // The link itself is examined, so a dangling symlink also counts as taken. A second file in
    // one second gets "-2", a third "-3".
    for (int counter = 2; std::filesystem::exists(std::filesystem::symlink_status(candidate, error)); ++counter) {
        candidate = base + "-" + std::to_string(counter);
    }
    return candidate;
}

}  // namespace

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::error_code& error) {
    const std::filesystem::path aside = FreeDamagedName(file);
    std::filesystem::rename(file, aside, error);
    if (error) return std::nullopt;
    return aside;
}

}  // namespace meadow
