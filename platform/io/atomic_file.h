#pragma once
// Replaces a file so that a crash at any moment leaves either the old or the new content on disk.

#include <filesystem>
#include <string_view>

namespace meadow {

// Writes `contents` to "<file>.tmp" in the same folder, syncs it, renames it over `file` and syncs the
// folder. Returns false (and logs why) when any step fails; the old file is then left as it was.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);

}  // namespace meadow
