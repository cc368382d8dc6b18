#include "platform/io/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/io/log.h"

namespace meadow {
namespace {

bool Fail(const std::string& what, const std::filesystem::path& path) {
    log::Error("cannot " + what + " " + path.string() + ": " + std::strerror(errno));
    return false;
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

bool WriteAndSync(const std::filesystem::path& temp, std::string_view contents) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return Fail("create", temp);
    const bool ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
    const int savedErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!ok) errno = savedErrno;
    if (!ok || !closed) return Fail("write", temp);
    return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Fail("open folder", folder);
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok || Fail("sync folder", folder);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents) {
    std::filesystem::path temp = file;
    temp += ".tmp";
    if (!WriteAndSync(temp, contents)) {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        Fail("replace", file);
        ::unlink(temp.c_str());
        return false;
    }
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    return SyncFolder(folder);
}

}  // namespace meadow
