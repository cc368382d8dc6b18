#include "platform/io/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace meadow {
namespace {

// Closes the descriptor when it goes.
class OpenFile {
public:
    explicit OpenFile(int fd) : m_fd(fd) {}
    ~OpenFile() {
        if (m_fd >= 0) ::close(m_fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Reads to the end, or until more than `limit` bytes came; false on a read error (errno says which).
bool ReadAll(int fd, std::size_t limit, std::string& out) {
    // A font is most of a megabyte: room for the whole file up front, so the string never regrows.
    struct stat status {};
    if (::fstat(fd, &status) == 0 && status.st_size > 0) {
        out.reserve(std::min(limit, static_cast<std::size_t>(status.st_size)) + 1);
    }
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (got == 0) return true;
        out.append(buffer, static_cast<std::size_t>(got));
        if (out.size() > limit) return true;
    }
}

FileContents Problem(FileProblem problem, std::string why) { return {std::nullopt, problem, std::move(why)}; }

FileContents Unreadable() { return Problem(FileProblem::Unreadable, std::string("cannot be read (") + std::strerror(errno) + ")"); }

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    const OpenFile in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.fd() < 0) return std::nullopt;
    std::string contents;
    if (!ReadAll(in.fd(), contents.max_size(), contents)) return std::nullopt;
    return contents;
}

FileContents ReadDataFile(const std::filesystem::path& file, std::size_t maxBytes) {
    // O_NONBLOCK: a FIFO opens at once instead of waiting for a writer (and is then refused below).
    const OpenFile in(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (in.fd() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return Problem(FileProblem::Missing, std::strerror(errno));
        return Unreadable();
    }
    struct stat status {};
    if (::fstat(in.fd(), &status) != 0) return Unreadable();
    if (!S_ISREG(status.st_mode)) {
        return Problem(FileProblem::NotAFile, S_ISDIR(status.st_mode) ? "is a folder" : "is not a regular file");
    }
    const std::string tooLarge = "is larger than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<unsigned long long>(status.st_size) > maxBytes) return Problem(FileProblem::TooLarge, tooLarge);
    std::string contents;
    if (!ReadAll(in.fd(), maxBytes, contents)) return Unreadable();
    if (contents.size() > maxBytes) return Problem(FileProblem::TooLarge, tooLarge);
    return {std::move(contents), FileProblem::None, {}};
}

}  // namespace meadow
