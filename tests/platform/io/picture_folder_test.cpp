// The folder of saved pictures: numbered on from the newest, only the newest kept, and nothing
// lost when a picture cannot be written.

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/io/atomic_file.h"
#include "platform/io/picture_folder.h"
#include "tests/platform/temp_folder.h"

namespace meadow {
namespace {

using testing::TempFolder;

// Every file in the folder with its contents.
std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    // With an error code the iterator does not throw for a missing folder; the loop then has
    // nothing to visit and the map stays empty.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files[entry.path().filename().string()] = text.str();
    }
    return files;
}

// The naming is a prefix, an ending and the number of pictures to keep; the tests vary only the
// last.
PictureNaming Drawings(std::size_t keep) { return {"drawing-", ".png", keep}; }

TEST(PictureFolder, NumbersOnFromTheNewestAndKeepsOnlyTheNewest) {
    TempFolder temp;
    const auto folder = temp / "drawings";
    PictureFolder pictures(folder, Drawings(3));
    for (int i = 1; i <= 5; ++i) {
        const SavedPicture saved = pictures.Add("picture " + std::to_string(i));
        EXPECT_EQ(saved.outcome, SaveOutcome::Saved);
        // Numbers are padded to four digits; i stays below 10 here, so three literal zeros are
        // enough.
        EXPECT_EQ(saved.file.filename(), "drawing-000" + std::to_string(i) + ".png");
    }
    // With three kept, adding picture 4 removes number 1 and adding picture 5 removes number 2.
    // Numbers are not reused, so the files left are 3 to 5.
    EXPECT_EQ(FolderContents(folder), (std::map<std::string, std::string>{{"drawing-0003.png", "picture 3"},
                                                                          {"drawing-0004.png", "picture 4"},
                                                                          {"drawing-0005.png", "picture 5"}}));
}

TEST(PictureFolder, OtherFilesAreNeitherCountedNorRemoved) {
    TempFolder temp;
    const auto folder = temp / "drawings";
    std::filesystem::create_directories(folder);
    // Each name misses the pattern in its own way: unrelated, no digits, a letter after the
    // digits, another ending, another prefix. If "drawing-0007.jpg" counted as a picture, keeping
    // only one would delete it.
    for (const char* other : {"notes.txt", "drawing-.png", "drawing-12a.png", "drawing-0007.jpg", "photo-0001.png"})
        std::ofstream(folder / other) << "kept";
    // A numbering that has gone past four digits, or started high, goes on from its highest.
    std::ofstream(folder / "drawing-10041.png") << "old";
    // Keeping a single picture makes the next Add remove 10041, so the same call tests both the
    // numbering and the removal.
    PictureFolder pictures(folder, Drawings(1));
    EXPECT_EQ(pictures.Add("new").file.filename(), "drawing-10042.png");
    auto files = FolderContents(folder);
    // The five other files plus the one new picture; 10041 is gone.
    EXPECT_EQ(files.size(), 6u);
    EXPECT_EQ(files.count("drawing-10041.png"), 0u) << "only one is kept";
    EXPECT_EQ(files["drawing-10042.png"], "new");
    EXPECT_EQ(files["notes.txt"], "kept");
    EXPECT_EQ(files["drawing-12a.png"], "kept");
}

// An errno value and the outcome that a caller of Add should see for it.
struct FailedWrite {
    int error;
    SaveOutcome outcome;
};

// Declared in the same namespace as FailedWrite so that GoogleTest finds it by argument-dependent
// lookup.
void PrintTo(const FailedWrite& f, std::ostream* out) { *out << "errno " << f.error; }

class FailedWrites : public ::testing::TestWithParam<FailedWrite> {};

// A full disk or a folder that may not be written: the new picture is not there, and every
// picture saved before is, the oldest included, however many there are.
TEST_P(FailedWrites, LoseNothingAlreadySaved) {
    TempFolder temp;
    const auto folder = temp / "drawings";
    // Filled to its limit of three, so a fourth picture would push out "picture 1". If Add removed
    // old files before the write had succeeded, the comparison with `before` would catch it.
    PictureFolder good(folder, Drawings(3));
    for (int i = 1; i <= 3; ++i) good.Add("picture " + std::to_string(i));
    const auto before = FolderContents(folder);
    const int error = GetParam().error;
    // The third argument replaces the function that writes the file. It touches no disk and
    // reports the chosen errno through WriteProblemOf, so the mapping from errno to problem to
    // outcome is tested without a full disk.
    PictureFolder failing(folder, Drawings(3), [error](const std::filesystem::path&, std::string_view) {
        return WriteOutcome{WriteProblemOf(error)};
    });
    const SavedPicture saved = failing.Add("picture 4");
    EXPECT_EQ(saved.outcome, GetParam().outcome);
    // A failed save carries no path, so a caller cannot mistake the intended name for a file that
    // exists.
    EXPECT_TRUE(saved.file.empty());
    EXPECT_EQ(FolderContents(folder), before);
}

// A full disk and an exceeded quota both mean no room; a read-only file system and the two
// permission errors mean not allowed. EIO stands for an error that belongs to neither group and
// ends as Failed.
INSTANTIATE_TEST_SUITE_P(Errors, FailedWrites,
                         ::testing::Values(FailedWrite{ENOSPC, SaveOutcome::NoRoom},
                                           FailedWrite{EDQUOT, SaveOutcome::NoRoom},
                                           FailedWrite{EROFS, SaveOutcome::NotAllowed},
                                           FailedWrite{EACCES, SaveOutcome::NotAllowed},
                                           FailedWrite{EPERM, SaveOutcome::NotAllowed},
                                           FailedWrite{EIO, SaveOutcome::Failed}));

TEST(PictureFolder, AFolderThatCannotBeMadeSavesNothingAndTouchesNothing) {
    TempFolder temp;
    // A regular file already holds the name, so no folder can be created there.
    std::ofstream(temp / "drawings") << "a file where the folder should be";
    PictureFolder pictures(temp / "drawings", Drawings(50));
    EXPECT_EQ(pictures.Add("picture").outcome, SaveOutcome::Failed);
    // Lists the parent folder, which shows both that the file kept its text and that nothing was
    // added beside it.
    EXPECT_EQ(FolderContents(temp.Path()),
              (std::map<std::string, std::string>{{"drawings", "a file where the folder should be"}}));
}

TEST(AtomicFile, TellsWhyAWriteFailedAndLeavesNoTemporaryFile) {
    TempFolder temp;
    // The parent folder does not exist, which is neither a lack of room nor a refused permission,
    // hence Other.
    EXPECT_EQ(WriteFileAtomically(temp / "missing" / "file.txt", "text").problem, WriteProblem::Other);
    EXPECT_EQ(WriteFileAtomically(temp / "file.txt", "text").problem, WriteProblem::None);
    // Checked after both writes: a "missing" folder created on the way, or a leftover temporary
    // file, would appear as a further entry.
    EXPECT_EQ(FolderContents(temp.Path()), (std::map<std::string, std::string>{{"file.txt", "text"}}));
}

}  // namespace
}  // namespace meadow
