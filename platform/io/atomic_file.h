#pragma once
// Replaces a file so that a crash at any moment leaves either the old or the new content on disk.

#include <filesystem>
#include <string_view>

namespace meadow {

// Writes `contents` to "<file>.tmp" in the same folder, syncs it, renames it over `file` and syncs the
// folder. Returns false (and logs why) when any step fails; the old file is then left as it was.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);

// The same, telling why it failed: 0 when the file was replaced, else the errno of the failed step
// (ENOSPC for a full disk, EACCES or EROFS for a folder that cannot be written).
int WriteFileAtomicallyOrError(const std::filesystem::path& file, std::string_view contents);

}  // namespace meadow
