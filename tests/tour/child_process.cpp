#include "tests/tour/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

extern char** environ;

namespace meadow::testing {
namespace {

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& over) {
    std::vector<std::string> out;
    for (char** at = environ; *at; ++at) {
        const std::string entry = *at;
        const std::string name = entry.substr(0, entry.find('='));
        if (!over.count(name)) out.push_back(entry);
    }
    for (const auto& [name, value] : over) out.push_back(name + "=" + value);
    return out;
}

}  // namespace

std::optional<int> RunChild(const ChildRun& run) {
    std::vector<std::string> args = run.args;
    std::vector<std::string> env = EnvironmentWith(run.env);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, run.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, args[0].c_str(), &files, nullptr, Pointers(args).data(), Pointers(env).data());
    posix_spawn_file_actions_destroy(&files);
    if (failed) return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + run.timeout;
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (done < 0) return std::nullopt;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

BackgroundChild::~BackgroundChild() {
    if (m_pid <= 0) return;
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
