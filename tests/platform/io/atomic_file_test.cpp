/*
 * Checks that WriteFileAtomically either replaces its whole target or leaves the disk as it was
 * and returns an outcome that tests false. Each case works in its own TempFolder and inspects the
 * disk afterwards. The failing cases create a log::Capture before the call, so the logged reason
 * can be checked too.
 */
#include "platform/io/atomic_file.h"

#include <gtest/gtest.h>

#include "platform/io/log.h"
#include "tests/platform/file_helpers.h"
#include "tests/platform/temp_folder.h"

namespace meadow {
namespace {

using testing::NamesStartingWith;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

TEST(AtomicFileTest, ReplacesTheContentAndLeavesNoTemporaryFile) {
    TempFolder folder;
    WriteFile(folder / "data.json", "old");
    // The length is given because the content holds a zero byte; built from the bare literal, the
    // string would end after "new".
    ASSERT_TRUE(WriteFileAtomically(folder / "data.json", std::string("new\0bytes", 9)));
    EXPECT_EQ(ReadFile(folder / "data.json"), std::string("new\0bytes", 9));
    // A name such as "data.json.tmp" has the same prefix, so a count of one leaves room for the
    // target alone.
    EXPECT_EQ(NamesStartingWith(folder.Path(), "data.json").size(), 1u);
}

TEST(AtomicFileTest, AFailedReplaceKeepsTheOldFileAndIsReported) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "taken" / "child");  // a folder cannot be renamed over
    log::Capture capture;
    EXPECT_FALSE(WriteFileAtomically(folder / "taken", "new"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "taken" / "child"));
    EXPECT_EQ(NamesStartingWith(folder.Path(), "taken.tmp").size(), 0u);
    EXPECT_TRUE(capture.Contains("cannot replace"));
}

TEST(AtomicFileTest, AMissingFolderFailsWithoutCreatingIt) {
    TempFolder folder;
    log::Capture capture;
    EXPECT_FALSE(WriteFileAtomically(folder / "absent" / "data.json", "new"));
    EXPECT_FALSE(std::filesystem::exists(folder / "absent"));
    EXPECT_TRUE(capture.Contains("cannot create"));
}

}  // namespace
}  // namespace meadow
