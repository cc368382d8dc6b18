/*
 * Replaces a file's contents by writing a sibling temporary file, syncing it, renaming it over the
 * target and then syncing the folder. The order matters: renaming before the data is synced could
 * leave the new name pointing at incomplete content after a power cut. The helpers rely on errno,
 * so each failure is turned into a logged WriteOutcome before another system call can change it.
 */
#include "platform/io/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/io/log.h"
#include "platform/io/set_aside.h"

namespace meadow {
namespace {

WriteOutcome Fail(const std::string& what, const std::filesystem::path& path) {
    // Copied first, because building the message and logging it may themselves change errno.
    const int error = errno;
    log::Error("cannot " + what + " " + path.string() + ": " + std::strerror(error));
    return {WriteProblemOf(error)};
}

// write() may accept only part of the data: if 4 of 10 bytes go out, the next round offers the
// remaining 6. A call interrupted by a signal is repeated.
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

// A folder or FIFO left at the temporary name would fail (or block) every write: an empty one or a
// link is removed, anything else moved aside.
void ClearTemporaryName(const std::filesystem::path& temp) {
    std::error_code error;
    // symlink_status looks at the link itself; status would follow it and could report a regular
    // target. A leftover regular file can stay, since opening with O_TRUNC empties it.
    const auto status = std::filesystem::symlink_status(temp, error);
    if (error || !std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) return;
    // This fails for a folder that still has entries, which then goes to MoveAside.
    if (std::filesystem::remove(temp, error)) {
        log::Warning("removed " + temp.string() + ", which was not a regular file");
        return;
    }
    if (const auto aside = MoveAside(temp, error)) {
        log::Warning(temp.string() + " was not a regular file; moved to " + aside->string());
    }
}

WriteOutcome WriteAndSync(const std::filesystem::path& temp, std::string_view contents) {
    ClearTemporaryName(temp);
    // No following a link and no waiting on a FIFO put there meanwhile.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd < 0) return Fail("create", temp);
    const bool ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
    const int savedErrno = errno;
    const bool closed = ::close(fd) == 0;
    // close() may have overwritten errno, and the earlier write or sync error is the one to
    // report.
    if (!ok) errno = savedErrno;
    if (!ok || !closed) return Fail("write", temp);
    return {};
}

WriteOutcome SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Fail("open folder", folder);
    const bool ok = ::fsync(fd) == 0;
    const int savedErrno = errno;
    ::close(fd);
    if (ok) return {};
    errno = savedErrno;
    return Fail("sync folder", folder);
}

}  // namespace

WriteProblem WriteProblemOf(int errorNumber) {
    switch (errorNumber) {
        case 0: return WriteProblem::None;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return WriteProblem::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM: return WriteProblem::ReadOnly;
        default: return WriteProblem::Other;
    }
}

WriteOutcome WriteFileAtomically(const std::filesystem::path& file, std::string_view contents) {
    std::filesystem::path temp = file;
    // += extends the last name, so "a.json" becomes "a.json.tmp" in the same folder; rename()
    // cannot cross file systems.
    temp += ".tmp";
    if (const WriteOutcome written = WriteAndSync(temp, contents); !written) {
        ::unlink(temp.c_str());
        return written;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        // Fail reads errno, so it must run before unlink().
        const WriteOutcome failed = Fail("replace", file);
        ::unlink(temp.c_str());
        return failed;
    }
    // A bare name such as "a.json" has no parent path, and its folder is the current one.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    return SyncFolder(folder);
}

}  // namespace meadow
