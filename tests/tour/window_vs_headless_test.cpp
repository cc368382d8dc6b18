// Every tour script played twice, headless and in a real window, and each screenshot of the one
// compared with the same step's screenshot of the other: what the window shows a child must be
// what the headless tests saw.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "tests/tour/frame_compare.h"
#include "tests/tour/tour_runs.h"

namespace meadow::testing {
namespace {

// The file names of the tour's scripts.
std::vector<std::string> TourScripts() {
    std::vector<std::string> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(TourFolder()))
        if (entry.path().extension() == ".txt") scripts.push_back(entry.path().filename().string());
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

// "03-parent-section.txt" -> "03ParentSection"
std::string CaseName(const std::string& script) {
    std::string name;
    bool upper = true;
    for (char c : std::filesystem::path(script).stem().string()) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name;
}

class WindowVsHeadless : public TourRunTest {
protected:
    // Plays `script` both ways, each on an empty data folder, and compares every frame.
    void PlayBothWaysAndCompare(const std::filesystem::path& script) {
        const auto headless = Folder("headless"), window = Folder("window");
        if (!Play({script, Folder("data-headless"), headless, m_root / "headless.log", false}) ||
            !Play({script, Folder("data-window"), window, m_root / "window.log", true}))
            return;
        int frames = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(headless)) {
            if (entry.path().extension() != ".png") continue;
            ++frames;
            const auto relative = std::filesystem::relative(entry.path(), headless);
            ExpectSameFrame(entry.path(), window / relative, relative.string());
        }
        EXPECT_GT(frames, 0) << script.filename().string() << " takes no screenshot";
    }

private:
    void ExpectSameFrame(const std::filesystem::path& headless, const std::filesystem::path& window,
                         const std::string& name) {
        const FrameTolerance tolerance;
        const FrameDifference d = CompareFrames(window, headless, tolerance);
        if (d.same) return;
        std::ostringstream failure;
        failure << name << ": ";
        if (!d.why.empty()) {
            failure << d.why;
        } else {
            const auto diff = Folder("diff") / name;
            SaveFrameDiff(window, headless, d.worst, tolerance, diff);
            failure << "the window differs from headless most in the region at (" << d.worst.x << ", " << d.worst.y
                    << ") of " << d.worst.width << "x" << d.worst.height << " pixels, where "
                    << static_cast<int>(d.worstShare * 100) << "% of the pixels differ (at most "
                    << static_cast<int>(tolerance.regionShare * 100) << "% may)\n  window:   " << window.string()
                    << "\n  headless: " << headless.string() << "\n  diff:     " << diff.string();
        }
        ADD_FAILURE() << failure.str();
    }
};

class TourScriptWindowVsHeadless : public WindowVsHeadless,
                                   public ::testing::WithParamInterface<std::string> {};

TEST_P(TourScriptWindowVsHeadless, EveryScreenshotMatches) { PlayBothWaysAndCompare(TourFolder() / GetParam()); }

INSTANTIATE_TEST_SUITE_P(Tour, TourScriptWindowVsHeadless, ::testing::ValuesIn(TourScripts()),
                         [](const auto& script) { return CaseName(script.param); });

// The game as it first opens on a new device: the first home after launch and the parent
// section's three report panels, each opened for the first time.
TEST_F(WindowVsHeadless, FirstLaunchOnAnEmptyDataFolder) { PlayBothWaysAndCompare(TestScript("first-launch.txt")); }

}  // namespace
}  // namespace meadow::testing
