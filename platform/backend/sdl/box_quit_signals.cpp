#include "platform/backend/sdl/box_quit_signals.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

namespace meadow {
namespace {

// Shared with the signal handler and the fork hooks, so plain flags and descriptors.
volatile sig_atomic_t g_armed = 0;      // a box is being shown
volatile sig_atomic_t g_quitAsked = 0;  // a quit signal came meanwhile
volatile sig_atomic_t g_boxProcess = 0;
int g_pidPipe[2] = {-1, -1};            // the box's process tells its number down this

void OnQuitSignal(int) {
    g_quitAsked = 1;
    if (g_boxProcess > 0) kill(g_boxProcess, SIGTERM);
}

// In the box's process: the game's quit handling is not its own, and a quit that came before it
// was made means no box is wanted.
void InForkedChild() {
    if (!g_armed) return;
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    if (g_quitAsked) _exit(1);
    const pid_t self = getpid();
    if (write(g_pidPipe[1], &self, sizeof self) != static_cast<ssize_t>(sizeof self)) _exit(1);
    close(g_pidPipe[0]);
    close(g_pidPipe[1]);
}

// In the game, right after the fork: learn the box's process (or that it is already gone), and
// end it if a quit came in between.
void InForkingParent() {
    if (!g_armed || g_pidPipe[1] < 0) return;
    close(g_pidPipe[1]);
    g_pidPipe[1] = -1;
    pid_t child = 0;
    ssize_t got = 0;
    do got = read(g_pidPipe[0], &child, sizeof child);
    while (got < 0 && errno == EINTR);
    if (got != static_cast<ssize_t>(sizeof child)) return;
    g_boxProcess = child;
    if (g_quitAsked) kill(child, SIGTERM);
}

// Catches `signal` unless the game was started with it ignored.
bool Catch(int signal, struct sigaction& previous) {
    if (sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) return false;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    return sigaction(signal, &action, nullptr) == 0;
}

}  // namespace

BoxQuitSignals::BoxQuitSignals() {
    static std::once_flag hooked;
    std::call_once(hooked, [] { pthread_atfork(nullptr, InForkingParent, InForkedChild); });
    if (pipe2(g_pidPipe, O_CLOEXEC) != 0) g_pidPipe[0] = g_pidPipe[1] = -1;
    g_quitAsked = 0;
    g_boxProcess = 0;
    g_armed = g_pidPipe[0] >= 0;
    m_catchTerm = Catch(SIGTERM, m_term);
    m_catchInterrupt = Catch(SIGINT, m_interrupt);
}

BoxQuitSignals::~BoxQuitSignals() {
    if (m_catchTerm) sigaction(SIGTERM, &m_term, nullptr);
    if (m_catchInterrupt) sigaction(SIGINT, &m_interrupt, nullptr);
    g_armed = 0;
    g_boxProcess = 0;
    for (int& fd : g_pidPipe) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
}

bool BoxQuitSignals::quitAsked() const { return g_quitAsked != 0; }

}  // namespace meadow
