// The game on a data folder that is full, or read-only, for real: a small file system of its own
// (tmpfs, mounted in a user and mount namespace of the test's own with unshare, so no root is
// needed). The game plays on, and a script sees the note for a grown-up.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/platform/temp_folder.h"
#include "tests/tour/child_process.h"

namespace meadow::testing {
namespace {

// Taps the sound button, which saves at once; the note says why that could not be.
std::string NoteScript(const std::string& note) {
    return "advance 1\n"
           "tap SoundButton\n"
           "advance 0.2\n"
           "expect SaveProblemNote/Note text=" + note + "\n"
           "tap PlayButton\n"
           "advance 1\n"
           "expect-scene ModeScene\n";
}

std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct DiskCase {
    const char* name;
    // A shell line run as root of the namespace once the folder ($DATA) is mounted: what spoils it.
    const char* spoil;
    const char* note;
    friend void PrintTo(const DiskCase& c, std::ostream* out) { *out << c.name; }
};

class BrokenDisk : public ::testing::TestWithParam<DiskCase> {};

TEST_P(BrokenDisk, TheGamePlaysOnAndTellsAGrownUp) {
    TempFolder work;
    const auto data = work / "data";
    std::filesystem::create_directories(data);
    std::ofstream(work / "note.txt") << NoteScript(GetParam().note);
    const std::string inside = "DATA='" + data.string() + "' && mount -t tmpfs -o size=256k tmpfs '" + data.string() + "' && " + GetParam().spoil +
                               " && exec '" MEADOW_GAME_BINARY "' --headless --seed 1 --data-dir '" + data.string() +
                               "' --script '" + (work / "note.txt").string() + "'";
    // Whether namespaces can be made here at all.
    const char* unshare = "/usr/bin/unshare";
    const auto probe = std::filesystem::exists(unshare)
                           ? RunChild({{unshare, "-rm", "/bin/true"}, {}, work / "probe.log", std::chrono::seconds(10)})
                           : std::nullopt;
    if (probe != 0) GTEST_SKIP() << "unshare cannot make a user and mount namespace here";
    const auto status = RunChild({{unshare, "-rm", "/bin/sh", "-c", inside}, {}, work / "game.log", std::chrono::seconds(60)});
    EXPECT_EQ(status, 0) << Slurp(work / "game.log");
}

INSTANTIATE_TEST_SUITE_P(
    Disks, BrokenDisk,
    ::testing::Values(DiskCase{"Full", "(dd if=/dev/zero of=\"$DATA/fill\" bs=4k 2>/dev/null; true)",
                               "Settings can't be saved: the disk is full"},
                      DiskCase{"ReadOnly", "mount -o remount,ro \"$DATA\"", "Settings can't be saved: the disk is read-only"}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace meadow::testing
