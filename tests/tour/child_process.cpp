/*
 * Starts programs with posix_spawn and makes sure they are reaped. WatchedChild sends output to a
 * file and is polled for its end; BackgroundChild discards output and runs until its destructor.
 * In both, a positive m_pid means a child that has not been reaped yet, and signals are sent only
 * then. RunChild is a WatchedChild started and waited for in one call.
 */
#include "tests/tour/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <thread>

extern char** environ;

namespace meadow::testing {
namespace {

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    // The pointers lead into the caller's strings, which must outlive the spawn call; the closing
    // null marks the end of the list.
    out.push_back(nullptr);
    return out;
}

std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& over) {
    std::vector<std::string> out;
    for (char** at = environ; *at; ++at) {
        const std::string entry = *at;
        const std::string name = entry.substr(0, entry.find('='));
        // Overridden names are left out here and added once below, so the child never sees two
        // entries for one of them.
        if (!over.count(name)) out.push_back(entry);
    }
    for (const auto& [name, value] : over) out.push_back(name + "=" + value);
    return out;
}

}  // namespace

std::optional<int> RunChild(const ChildRun& run) {
    // On a timeout the function simply returns, and this object's destructor kills and reaps the
    // child.
    WatchedChild child;
    if (!child.Start(run)) return std::nullopt;
    const std::optional<WatchedChild::End> end =
        child.WaitForEnd(std::chrono::duration_cast<std::chrono::milliseconds>(run.timeout));
    if (!end || !end->exited) return std::nullopt;
    return end->status;
}

WatchedChild::~WatchedChild() {
    // Without this check kill(-1, ...) would signal every process the user may signal.
    if (m_pid <= 0) return;
    kill(m_pid, SIGKILL);
    int status = 0;
    waitpid(m_pid, &status, 0);
}

bool WatchedChild::Start(const ChildRun& run) {
    std::vector<std::string> args = run.args;
    std::vector<std::string> env = EnvironmentWith(run.env);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, run.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the opening of stdout: stderr is made a copy of the file just opened, so both
    // streams share one write position.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    // A signal ignored by the test would stay ignored in the new program, and Signal(SIGINT) would
    // then do nothing.
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    // posix_spawn does not search PATH, so args[0] has to be a path to the program. It returns an
    // error number, zero on success.
    const int failed = posix_spawn(&pid, args[0].c_str(), &files, &attributes, Pointers(args).data(), Pointers(env).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (failed) return false;
    m_pid = pid;
    return true;
}

void WatchedChild::Signal(int signal) const {
    if (m_pid > 0) kill(m_pid, signal);
}

std::vector<int> WatchedChild::Children() const {
    std::vector<int> children;
    if (m_pid <= 0) return children;
    // Linux lists children by thread, and the main thread's id equals the process id, hence the
    // pid twice. If the file can't be opened the result is empty.
    std::ifstream list("/proc/" + std::to_string(m_pid) + "/task/" + std::to_string(m_pid) + "/children");
    for (int child = 0; list >> child;) children.push_back(child);
    return children;
}

std::optional<WatchedChild::End> WatchedChild::WaitForEnd(std::chrono::milliseconds timeout) {
    // Also the answer to a second call after the end was reported, as m_pid is cleared by then.
    if (m_pid <= 0) return End{false, 0};
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(m_pid, &status, WNOHANG);
        if (done == m_pid) break;
        if (done < 0) {
            m_pid = -1;
            return End{false, 0};
        }
        // Checked after waitpid, so even a zero timeout looks once. m_pid is kept, so the caller
        // may wait again.
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Once reaped, the id may be given to another process, so it must not be signalled again.
    m_pid = -1;
    // An exit with status 3 gives {true, 3}; death by SIGKILL gives {false, 9}.
    if (WIFEXITED(status)) return End{true, WEXITSTATUS(status)};
    return End{false, WIFSIGNALED(status) ? WTERMSIG(status) : 0};
}

BackgroundChild::~BackgroundChild() {
    if (m_pid <= 0) return;
    // SIGTERM, unlike the SIGKILL of WatchedChild, lets the program run its own shutdown before it
    // is reaped.
    kill(m_pid, SIGTERM);
    int status = 0;
    waitpid(m_pid, &status, 0);
}

bool BackgroundChild::Start(const std::vector<std::string>& argsIn, int keepFd) {
    std::vector<std::string> args = argsIn;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Handed down open: the child is told its number.
    const int flags = fcntl(keepFd, F_GETFD);
    // A descriptor marked close-on-exec would vanish when the child's program starts. The old
    // flags are put back after the spawn, so later children don't inherit it by accident.
    fcntl(keepFd, F_SETFD, flags & ~FD_CLOEXEC);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, args[0].c_str(), &files, nullptr, Pointers(args).data(), environ);
    posix_spawn_file_actions_destroy(&files);
    fcntl(keepFd, F_SETFD, flags);
    if (failed) return false;
    m_pid = pid;
    return true;
}

}  // namespace meadow::testing
