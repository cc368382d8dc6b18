/*
 * Starts a child process with one of its output streams connected to a pipe, reads that pipe to
 * the end, then collects the exit status. Spawn does the work for both uses: error text for
 * running tools, standard output for asking their version. The other output stream and standard
 * input go to /dev/null. Calls block until the child has finished.
 */
#include "tools/assetgen/process.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace meadow::assetgen {
namespace {

// Checked before each append, so the kept text can exceed it by part of a chunk: 4095 bytes plus a
// read of 1024 gives 5119.
constexpr std::size_t kMaxCapturedBytes = 4096;

// Ties init and destroy together so that the early returns in Spawn release the actions too.
// Copying is disabled because two owners would destroy the same object.
class FileActions {
public:
    FileActions() { posix_spawn_file_actions_init(&m_actions); }
    ~FileActions() { posix_spawn_file_actions_destroy(&m_actions); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t* get() { return &m_actions; }

private:
    posix_spawn_file_actions_t m_actions;
};

// Reads a pipe to its end, keeping the first bytes.
std::string Drain(int fd) {
    std::string text;
    std::array<char, 1024> buffer{};
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        // Reading goes on after the limit; a child that writes more would otherwise block on a
        // full pipe.
        if (text.size() < kMaxCapturedBytes) text.append(buffer.data(), static_cast<std::size_t>(got));
    }
    return text;
}

ProcessResult Spawn(const std::vector<std::string>& argv, bool captureStdout) {
    ProcessResult result;
    if (argv.empty()) {
        result.errorText = "no program given";
        return result;
    }
    // O_CLOEXEC keeps the pipe out of children that other threads start at the same moment;
    // otherwise their copy of the write end would hold our read open.
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        result.errorText = std::string("pipe: ") + std::strerror(errno);
        return result;
    }
    FileActions actions;
    posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
    if (captureStdout) {
        // The duplicate made by dup2 does not inherit close-on-exec, so the child keeps this
        // stream while the original pipe ends close.
        posix_spawn_file_actions_adddup2(actions.get(), pipeFds[1], 1);
        posix_spawn_file_actions_addopen(actions.get(), 2, "/dev/null", O_WRONLY, 0);
    } else {
        posix_spawn_file_actions_addopen(actions.get(), 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(actions.get(), pipeFds[1], 2);
    }

    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    // The argument array must end with a null pointer.
    args.push_back(nullptr);

    pid_t pid = 0;
    const int spawnError = ::posix_spawnp(&pid, args[0], actions.get(), nullptr, args.data(), environ);
    ::close(pipeFds[1]);
    if (spawnError != 0) {
        ::close(pipeFds[0]);
        result.errorText = argv[0] + ": " + std::strerror(spawnError);
        return result;
    }
    // Draining comes before waitpid, since a child stuck on a full pipe would never exit. End of
    // file can arrive only because the parent has closed its own write end.
    result.errorText = Drain(pipeFds[0]);
    ::close(pipeFds[0]);

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            result.errorText += std::string("waitpid: ") + std::strerror(errno);
            return result;
        }
    }
    // A child killed by a signal keeps the default exit code of -1.
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& argv) { return Spawn(argv, false); }

void RunOrThrow(const std::vector<std::string>& argv) {
    const ProcessResult result = RunProcess(argv);
    if (result.Ok()) return;
    std::string command;
    for (const auto& arg : argv) command += (command.empty() ? "" : " ") + arg;
    throw std::runtime_error(command + " failed (" + std::to_string(result.exitCode) + "): " + result.errorText);
}

std::string ProgramVersion(const std::vector<std::string>& argv) {
    // With capture on, errorText holds standard output.
    const ProcessResult result = Spawn(argv, true);
    if (!result.Ok()) return {};
    // Without a newline, find returns npos and substr keeps the whole text.
    return result.errorText.substr(0, result.errorText.find('\n'));
}

}  // namespace meadow::assetgen
