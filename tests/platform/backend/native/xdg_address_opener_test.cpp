/*
 * Checks that the opener hands an address to its program unchanged, refuses some addresses without
 * starting anything, and reports a program that cannot start. A shell script in a temporary folder
 * plays the program and leaves its arguments in a file, which the test waits for because the
 * script runs in a process of its own.
 */
#include "platform/backend/native/xdg_address_opener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/io/log.h"
#include "tests/platform/file_helpers.h"
#include "tests/platform/temp_folder.h"

namespace meadow {
namespace {

using namespace std::chrono_literals;
using testing::ReadFile;
using testing::TempFolder;

// Stands in for xdg-open: writes how many arguments it got and each argument on its own line.
std::filesystem::path WriteRecorder(const TempFolder& folder) {
    const auto script = folder / "fake-xdg-open";
    // The script fills opened.part and then renames it, so once AwaitFile sees opened, its content
    // is complete.
    testing::WriteFile(script, "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"" +
                                   (folder / "opened.part").string() + "\"\nmv \"" + (folder / "opened.part").string() +
                                   "\" \"" + (folder / "opened").string() + "\"\n");
    chmod(script.c_str(), 0755);
    return script;
}

std::string AwaitFile(const std::filesystem::path& file) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
    }
    return ReadFile(file);
}

TEST(XdgAddressOpenerTest, PassesTheAddressAsOneArgumentThatNoShellReads) {
    TempFolder folder;
    XdgAddressOpener opener(WriteRecorder(folder).string());
    // A shell reading this would run touch and create pwned; ${IFS} supplies the blank between
    // touch and its argument.
    const std::string address = "https://a.example/?q=$(touch${IFS}" + (folder / "pwned").string() +
                                ")&x=`id`;'quoted'|\"double\"";
    ASSERT_TRUE(opener.Open(address));
    EXPECT_EQ(AwaitFile(folder / "opened"), "1\n" + address + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
}

// Waits for every child this test process still has, so that what follows starts from none.
void ReapEveryChild() {
    while (waitpid(-1, nullptr, 0) > 0) {
    }
}

// True when this process has no child at all, running or finished: nothing was started.
bool HasNoChild() {
    errno = 0;
    // With WNOHANG, waitpid gives 0 for a child still running and a pid for a finished one; only
    // -1 with ECHILD means there is none.
    return waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

TEST(XdgAddressOpenerTest, RefusesAddressesItMayNotOpen) {
    TempFolder folder;
    XdgAddressOpener opener(WriteRecorder(folder).string());
    // A child left by an earlier test in this process would make HasNoChild false below.
    ReapEveryChild();
    log::Capture capture;
    EXPECT_FALSE(opener.Open("--version"));
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_EQ(capture.Count("refused to open address"), 2);
    EXPECT_TRUE(HasNoChild()) << "a refused address starts no program";
}

TEST(XdgAddressOpenerTest, AMissingProgramIsReportedAsAFailure) {
    TempFolder folder;
    // Nothing was written to this folder, so the path names no file.
    XdgAddressOpener opener((folder / "no-such-program").string());
    log::Capture capture;
    EXPECT_FALSE(opener.Open("https://a.example/"));
    EXPECT_TRUE(capture.Contains("cannot start"));
}

}  // namespace
}  // namespace meadow
