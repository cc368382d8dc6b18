#pragma once
// Plays a driver script with the game program, headless or in a real window on the test's own
// display, each run in a folder of its own under the build tree (kept when a test fails).

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/tour/child_process.h"
#include "tests/tour/virtual_display.h"

namespace meadow::testing {

struct TourRun {
    std::filesystem::path script;
    std::filesystem::path dataDir;        // kept between runs that share it (a relaunch)
    std::filesystem::path screenshotDir;
    std::filesystem::path log;            // what the game printed
    bool window = false;
    bool realTime = false;                // in the window: keep to the clock (to record its sound)
    std::map<std::string, std::string> env;
    std::vector<std::string> options;     // more of the game's options
};

class TourRunTest : public ::testing::Test {
protected:
    // One display for the whole test program, started the first time a window is asked for.
    static const VirtualDisplay& Display();

    void SetUp() override;
    void TearDown() override;

    // A folder inside this test's own.
    std::filesystem::path Folder(const std::string& name) const;
    // True when the game ran the whole script and exited 0; else a test failure with its log's end.
    bool Play(const TourRun& run);
    // How the game program is started for the run (nothing, with a test failure, when the window
    // has no display).
    std::optional<ChildRun> GameRun(const TourRun& run);

    std::filesystem::path m_root;

private:
    static std::unique_ptr<VirtualDisplay> s_display;
};

// The last `count` lines of a log.
std::string LastLines(const std::filesystem::path& file, std::size_t count);

// The tour scripts and the test's own scripts.
std::filesystem::path TourFolder();
std::filesystem::path TestScript(const std::string& name);

}  // namespace meadow::testing
