#pragma once
// Reads a whole file into memory.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace meadow {

// The file's bytes, or nothing when it cannot be opened or read, or is a folder (the caller decides what
// to log). Never throws. A FIFO is read as any file, so this may wait for its writer: the data folder's
// files, which come from outside, are read with ReadDataFile instead.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Why a data file was not read.
enum class FileProblem { None, Missing, NotAFile, TooLarge, Unreadable };

struct FileContents {
    std::optional<std::string> bytes;  // set exactly when problem is None
    FileProblem problem = FileProblem::None;
    std::string why;  // what went wrong, for the log: "is a folder", "cannot be read (...)"
};

// A file of the data folder, read only when it is a regular file of at most `maxBytes`: opening never
// blocks (a FIFO or a device is NotAFile), and a file that grows past the limit while read is TooLarge.
FileContents ReadDataFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace meadow
