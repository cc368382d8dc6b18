#pragma once
// Reads a whole file into memory.

#include <filesystem>
#include <optional>
#include <string>

namespace meadow {

// The file's bytes, or nothing when it cannot be opened or read (the caller decides what to log).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace meadow
