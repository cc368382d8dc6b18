#include "platform/io/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/io/log.h"

namespace meadow {
namespace {

// Logs the failed step and gives back its errno, which the clean-up after it must not change.
int Fail(const std::string& what, const std::filesystem::path& path) {
    const int error = errno;
    log::Error("cannot " + what + " " + path.string() + ": " + std::strerror(error));
    return error;
}

bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

int WriteAndSync(const std::filesystem::path& temp, std::string_view contents) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return Fail("create", temp);
    const bool ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
    const int savedErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!ok) errno = savedErrno;
    if (!ok || !closed) return Fail("write", temp);
    return 0;
}

int SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Fail("open folder", folder);
    const bool ok = ::fsync(fd) == 0;
    const int error = ok ? 0 : Fail("sync folder", folder);
    ::close(fd);
    return error;
}

}  // namespace

int WriteFileAtomicallyOrError(const std::filesystem::path& file, std::string_view contents) {
    std::filesystem::path temp = file;
    temp += ".tmp";
    if (const int error = WriteAndSync(temp, contents)) {
        ::unlink(temp.c_str());
        return error;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        const int error = Fail("replace", file);
        ::unlink(temp.c_str());
        return error;
    }
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    return SyncFolder(folder);
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents) {
    return WriteFileAtomicallyOrError(file, contents) == 0;
}

}  // namespace meadow
