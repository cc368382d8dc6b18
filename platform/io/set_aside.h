#pragma once
// Damaged files of the data folder are moved out of the way, never overwritten or deleted, so a
// grown-up (or a developer) can still look at what was there.

#include <filesystem>
#include <optional>
#include <system_error>

namespace meadow {

// Renames whatever is at `file` (a file, a folder, a FIFO...) to "<file>.damaged-<UTC time>", with a
// counter when that name is taken. The new path, or nothing with `error` set when it cannot be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::error_code& error);

}  // namespace meadow
