#pragma once
// SDL shows a message box in a process of its own, which it forks and waits for on the calling
// thread. While it waits the game's loop is not running, so SDL's own handling of SIGTERM and
// SIGINT (a quit queued for the loop's next look at its events) would leave the game, box and all,
// until someone answered. For the box's time these signals are caught here instead: the box's
// process is ended at once, so the wait returns, and the quit is remembered for the loop.
//
//   bool quit = false;
//   { BoxQuitSignals signals; SDL_ShowMessageBox(&box, &pressed); quit = signals.quitAsked(); }
//
// One at a time, on the main thread. A signal the game was started with ignored stays ignored.

#include <signal.h>

namespace meadow {

class BoxQuitSignals {
public:
    BoxQuitSignals();
    // The handlers there were come back.
    ~BoxQuitSignals();
    BoxQuitSignals(const BoxQuitSignals&) = delete;
    BoxQuitSignals& operator=(const BoxQuitSignals&) = delete;

    bool quitAsked() const;

private:
    struct sigaction m_term {};
    struct sigaction m_interrupt {};
    bool m_catchTerm = false;
    bool m_catchInterrupt = false;
};

}  // namespace meadow
