/*
 * Covers how the data folder is chosen and how it behaves once chosen. ChooseDataFolder is checked
 * against a table of sources, and CurrentDataFolderSources against the real environment variable.
 * The fixture then puts a DataFolder on a path that does not exist yet, to see when it appears and
 * which file names it takes. The last test moves the shared instance with SetOverride.
 */
#include "platform/io/data_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/io/data_folder_location.h"
#include "platform/io/log.h"
#include "tests/platform/case_names.h"
#include "tests/platform/file_helpers.h"
#include "tests/platform/temp_folder.h"

namespace meadow {
namespace {

using testing::NamesStartingWith;
using testing::ReadFile;
using testing::TempFolder;

struct LocationCase {
    const char* what;
    DataFolderSources sources;
    std::filesystem::path expected;
    friend void PrintTo(const LocationCase& c, std::ostream* out) { *out << c.what; }
};

class DataFolderLocationTest : public ::testing::TestWithParam<LocationCase> {};

TEST_P(DataFolderLocationTest, TakesTheFirstSourceThatIsSet) {
    EXPECT_EQ(ChooseDataFolder(GetParam().sources), GetParam().expected) << GetParam().what;
}

// The sources stand in order of precedence: command line, environment, XDG data home, home folder.
// Both nullopt and "" count as unset, so {nullopt, "", "/xdg", "/home/kid"} falls through to the
// third. The first two are used as the folder itself, while the last two get the application's own
// subfolder added. A relative override is resolved against the current folder, but a relative XDG
// path is skipped.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolderLocationTest,
    ::testing::Values(
        LocationCase{"command line first", {"/opt/run", "/env", "/xdg", "/home/kid"}, "/opt/run"},
        LocationCase{"then the environment", {std::nullopt, "/env", "/xdg", "/home/kid"}, "/env"},
        LocationCase{"empty command line is unset", {"", "/env", "/xdg", "/home/kid"}, "/env"},
        LocationCase{"then XDG data home", {std::nullopt, "", "/xdg", "/home/kid"}, "/xdg/crayon-meadow"},
        LocationCase{"a relative XDG data home is ignored",
                     {std::nullopt, "", "xdg", "/home/kid"},
                     "/home/kid/.local/share/crayon-meadow"},
        LocationCase{"then the home folder", {std::nullopt, "", "", "/home/kid"}, "/home/kid/.local/share/crayon-meadow"},
        LocationCase{"relative overrides become absolute",
                     {"run", "", "", ""},
                     std::filesystem::current_path() / "run"}),
    testing::NameFromWhat());

TEST(DataFolderLocationEnvironmentTest, ReadsTheOverrideFromTheEnvironment) {
    TempFolder folder;
    const char* previous = std::getenv("CRAYON_MEADOW_DATA_DIR");
    // Copied before setenv runs, because changing the variable may invalidate the pointer that
    // getenv returned.
    const std::string saved = previous ? previous : "";
    setenv("CRAYON_MEADOW_DATA_DIR", folder.Path().c_str(), 1);
    EXPECT_EQ(ChooseDataFolder(CurrentDataFolderSources(std::nullopt)), folder.Path());
    EXPECT_EQ(ChooseDataFolder(CurrentDataFolderSources(folder / "cli")), folder / "cli");
    if (previous) {
        setenv("CRAYON_MEADOW_DATA_DIR", saved.c_str(), 1);
    } else {
        // A variable that was absent is removed again; setting it to "" would leave it present but
        // empty.
        unsetenv("CRAYON_MEADOW_DATA_DIR");
    }
}

class DataFolderTest : public ::testing::Test {
protected:
    TempFolder m_temp;
    // Built from m_temp, so it must stay declared after it: members are initialised in declaration
    // order.
    DataFolder m_data{m_temp / "nested" / "crayon-meadow"};
};

TEST_F(DataFolderTest, IsCreatedOnFirstUseAndKeepsFiles) {
    EXPECT_FALSE(std::filesystem::exists(m_temp / "nested"));
    // Merely asking about an absent file is a first use and creates both folder levels;
    // constructing the DataFolder did not.
    EXPECT_FALSE(m_data.Exists("cid_1319779221_1.wav"));
    EXPECT_TRUE(std::filesystem::is_directory(m_temp / "nested" / "crayon-meadow"));

    // Zero bytes and a byte above 0x7f show that content passes through as raw bytes; the length 7
    // keeps what follows the first zero.
    const std::string wav("RIFF\0\0\xff", 7);
    ASSERT_TRUE(m_data.WriteAll("cid_1319779221_1.wav", wav));
    EXPECT_TRUE(m_data.Exists("cid_1319779221_1.wav"));
    EXPECT_EQ(m_data.ReadAll("cid_1319779221_1.wav"), wav);
    EXPECT_EQ(ReadFile(m_data.Path() / "cid_1319779221_1.wav"), wav);

    // Shorter than the name suggests is needed here: content left over from a longer file would
    // show up at the end of the read.
    ASSERT_TRUE(m_data.WriteAll("cid_1319779221_1.wav", "shorter"));
    EXPECT_EQ(m_data.ReadAll("cid_1319779221_1.wav"), "shorter");
    EXPECT_EQ(NamesStartingWith(m_data.Path(), "cid_").size(), 1u) << "no temporary file is left behind";
}

TEST_F(DataFolderTest, AnAbsentFileReadsAsNothingWithoutALogLine) {
    log::Capture capture;
    EXPECT_FALSE(m_data.ReadAll("ReadAlphabets.json"));
    EXPECT_EQ(capture.Text(), "");
}

TEST_F(DataFolderTest, RefusesNamesThatAreNotPlain) {
    log::Capture capture;
    std::filesystem::create_directories(m_temp / "nested");
    // This lies one level above the data folder, exactly where "../outside.txt" would lead if the
    // name were simply appended to the path.
    testing::WriteFile(m_temp / "nested" / "outside.txt", "outside");
    for (const char* name : {"../outside.txt", "/etc/passwd", "sub/file", "", ".", ".."}) {
        EXPECT_FALSE(m_data.FilePath(name)) << name;
        EXPECT_FALSE(m_data.Exists(name)) << name;
        EXPECT_FALSE(m_data.ReadAll(name)) << name;
        EXPECT_FALSE(m_data.WriteAll(name, "x")) << name;
        // One capture serves all the names, so the quotes matter: the line for '..' does not
        // contain the text expected for '.'.
        EXPECT_TRUE(capture.Contains("refused data file name '" + std::string(name) + "'")) << name;
    }
    EXPECT_EQ(ReadFile(m_temp / "nested" / "outside.txt"), "outside");
}

TEST(DataFolderSharedTest, TheCommandLineOverrideMovesTheSharedFolderInPlace) {
    TempFolder folder;
    // Taken before the override on purpose: references handed out earlier must follow the move, so
    // SetOverride has to change the same object.
    DataFolder& shared = DataFolder::Shared();
    DataFolder::SetOverride(folder / "run");
    EXPECT_EQ(&shared, &DataFolder::Shared());
    EXPECT_EQ(shared.Path(), folder / "run");
    EXPECT_TRUE(shared.WriteAll("note.txt", "kept"));
    EXPECT_EQ(ReadFile(folder / "run" / "note.txt"), "kept");
}

}  // namespace
}  // namespace meadow
