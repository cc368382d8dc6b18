#pragma once
// A folder of numbered pictures ("drawings/drawing-0001.png", "drawing-0002.png", ...) that keeps
// only the newest ones. A picture is written whole or not at all, and a failed write removes
// nothing, so what was saved before is never lost to a full or read-only disk. Files of other
// names in the folder are left alone. Main thread only.
//
//   PictureFolder drawings(DataFolder::Shared().Path() / "drawings", {.prefix = "drawing-", .keep = 50});
//   if (drawings.Add(png).outcome == SaveOutcome::NoRoom) ShowNote("No room left ...");

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/atomic_file.h"

namespace meadow {

enum class SaveOutcome { Saved, NoRoom, NotAllowed, Failed };

// How a failed write is told: a full disk or quota, a folder that may not be written, or anything else.
SaveOutcome OutcomeOf(WriteProblem problem);

// Writes `contents` to `file` whole or not at all, and says why it did not.
using FileWriter = std::function<WriteOutcome(const std::filesystem::path& file, std::string_view contents)>;

struct PictureNaming {
    std::string prefix = "picture-";
    std::string extension = ".png";
    std::size_t keep = 50;
};

struct SavedPicture {
    SaveOutcome outcome = SaveOutcome::Failed;
    std::filesystem::path file;  // where it was written, when it was
};

class PictureFolder {
public:
    // `write` defaults to WriteFileAtomically.
    PictureFolder(std::filesystem::path folder, PictureNaming naming, FileWriter write = {});

    // Writes the picture after the newest (creating the folder), then removes the oldest beyond `keep`.
    SavedPicture Add(std::string_view contents);
    // The pictures in the folder, oldest first.
    std::vector<std::filesystem::path> Pictures() const;
    const std::filesystem::path& folder() const { return m_folder; }

private:
    void RemoveOldest();

    std::filesystem::path m_folder;
    PictureNaming m_naming;
    FileWriter m_write;
};

}  // namespace meadow
