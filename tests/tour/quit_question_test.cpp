// The game in a real window ends cleanly on a quit signal at any time, even while its native quit
// question (SDL's message box, shown by a process of its own that SDL waits for) is open.

#include <signal.h>

#include <chrono>
#include <thread>

#include "tests/tour/tour_runs.h"

namespace meadow::testing {
namespace {

class QuitQuestion : public TourRunTest {};

// Every 10 ms until `done` holds or `seconds` have passed.
template <class F>
bool WithinSeconds(double seconds, F done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

bool ProcessGone(int pid) {
    // Gone, or only waiting to be reaped.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string field;
    for (int i = 0; i < 3 && stat >> field; ++i) {
    }
    return !stat || field == "Z";
}

TEST_F(QuitQuestion, AQuitSignalEndsTheGameWhileTheQuestionIsOpen) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        const auto log = m_root / (std::string("game-") + std::to_string(signal) + ".log");
        const std::optional<ChildRun> run =
            GameRun({TestScript("quit-question.txt"), Folder("data"), Folder("screenshots"), log, true});
        ASSERT_TRUE(run);
        WatchedChild game;
        ASSERT_TRUE(game.Start(*run));
        // The box is up once SDL's process for it is.
        std::vector<int> box;
        ASSERT_TRUE(WithinSeconds(60, [&] {
            box = game.Children();
            return !box.empty();
        })) << "no quit question came up:\n"
            << LastLines(log, 15);
        game.Signal(signal);
        const auto end = game.WaitForEnd(std::chrono::seconds(10));
        ASSERT_TRUE(end) << "the game went on with the question open";
        EXPECT_TRUE(end->exited) << "killed by signal " << end->status;
        for (const int process : box) EXPECT_TRUE(ProcessGone(process)) << "the question outlived the game";
    }
}

}  // namespace
}  // namespace meadow::testing
