/*
 * Runs the game as a child process for a test and turns a bad ending into a test failure. SetUp
 * gives the test an empty folder, Play has GameRun build the command line and environment, and
 * RunChild then waits for the result. Runs in a window share one virtual display, while headless
 * runs never ask for it. TearDown deletes the folder unless the test failed.
 */
#include "tests/tour/tour_runs.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tests/tour/child_process.h"

namespace meadow::testing {

std::string LastLines(const std::filesystem::path& file, std::size_t count) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::ostringstream out;
    // Sizes are unsigned, so a log shorter than `count` must start at 0 rather than subtract. With
    // 20 lines and a count of 15, it starts at index 5.
    for (std::size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i) out << lines[i] << "\n";
    return out.str();
}

std::unique_ptr<VirtualDisplay> TourRunTest::s_display;

const VirtualDisplay& TourRunTest::Display() {
    // A display that failed to start is kept too, so later window runs report the same reason
    // without another try.
    if (!s_display) s_display = std::make_unique<VirtualDisplay>();
    return *s_display;
}

std::filesystem::path TourFolder() { return MEADOW_TOUR_DIR; }
std::filesystem::path TestScript(const std::string& name) { return std::filesystem::path(MEADOW_TOUR_TEST_SCRIPTS) / name; }

void TourRunTest::SetUp() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name();
    // Parameterized tests have slashes in their names, which would otherwise make nested folders.
    std::replace(name.begin(), name.end(), '/', '-');
    m_root = std::filesystem::path(MEADOW_TOUR_RUNS_DIR) / name;
    // A failed run leaves its folder behind, and old screenshots or saved data must not reach this
    // one.
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(m_root);
}

void TourRunTest::TearDown() {
    if (HasFailure())
        std::cout << "the runs, frames and logs are kept in " << m_root.string() << "\n";
    else
        std::filesystem::remove_all(m_root);
}

std::filesystem::path TourRunTest::Folder(const std::string& name) const {
    const auto folder = m_root / name;
    std::filesystem::create_directories(folder);
    return folder;
}

std::optional<ChildRun> TourRunTest::GameRun(const TourRun& run) {
    ChildRun child;
    child.args = {MEADOW_GAME_BINARY, "--data-dir", run.dataDir.string(), "--seed", "1", "--script", run.script.string(),
                  "--screenshot-dir", run.screenshotDir.string()};
    if (!run.window) child.args.push_back("--headless");
    if (run.realTime) child.args.push_back("--real-time");
    child.args.insert(child.args.end(), run.options.begin(), run.options.end());
    child.env = run.env;
    if (run.window) {
        const VirtualDisplay& display = Display();
        if (display.name().empty()) {
            ADD_FAILURE() << "no display for the window: " << display.why();
            return std::nullopt;
        }
        // Set after the run's own environment is copied, so the test's display wins over any
        // DISPLAY given there.
        child.env["DISPLAY"] = display.name();
        // A run that names its own audio driver keeps it, as the sound tests do to record with
        // "disk".
        if (!child.env.count("SDL_AUDIODRIVER")) child.env["SDL_AUDIODRIVER"] = "dummy";
#ifdef MEADOW_SANITIZED_GAME_LSAN
        // Mesa's GL drivers leak at exit and are unloaded before the leak check can name them:
        // the sanitized game draws with SDL's software renderer into plain memory instead.
        child.env["SDL_RENDER_DRIVER"] = "software";
        child.env["SDL_FRAMEBUFFER_ACCELERATION"] = "0";
        child.env["LSAN_OPTIONS"] = MEADOW_SANITIZED_GAME_LSAN;
#endif
    }
    child.output = run.log;
    child.timeout = std::chrono::seconds(180);
    return child;
}

bool TourRunTest::Play(const TourRun& run) {
    const std::optional<ChildRun> child = GameRun(run);
    if (!child) return false;
    const std::optional<int> status = RunChild(*child);
    // An empty status is not equal to 0, so a game that did not finish fails here as well.
    if (status == 0) return true;
    ADD_FAILURE() << (run.window ? "in the window, " : "headless, ") << run.script.filename().string()
                  << (status ? " exited with " + std::to_string(*status) : std::string(" did not finish")) << ":\n"
                  << LastLines(run.log, 15);
    return false;
}

}  // namespace meadow::testing
