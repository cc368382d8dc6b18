#pragma once
// Replaces a file so that a crash at any moment leaves either the old or the new content on disk.

#include <filesystem>
#include <string_view>

namespace meadow {

// Why a write failed, as far as a grown-up needs to know.
enum class WriteProblem { None, DiskFull, ReadOnly, Other };

// The errno of a failed write, sorted: no space or quota is DiskFull, a read-only file system or a
// refused permission is ReadOnly, anything else Other.
WriteProblem WriteProblemOf(int errorNumber);

struct WriteOutcome {
    WriteProblem problem = WriteProblem::None;
    explicit operator bool() const { return problem == WriteProblem::None; }
};

// Writes `contents` to "<file>.tmp" in the same folder, syncs it, renames it over `file` and syncs the
// folder. Whatever sits at "<file>.tmp" that is not a regular file (a folder, a FIFO, a link) is removed
// or moved aside first, so it cannot make every write fail. When any step fails it logs why and the old
// file is left as it was.
WriteOutcome WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);

}  // namespace meadow
