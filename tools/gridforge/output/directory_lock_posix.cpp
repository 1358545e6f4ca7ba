// The output directory lock on Linux: flock on a file that is removed again
// when the lock is let go.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "output/directory_lock.h"
#include "output/interrupt_cleanup.h"

namespace gridforge {
namespace {

// Whether the locked descriptor is still the file at `path`: a holder that
// lets go removes the file first, so a lock taken on the removed file is no
// lock on the directory.
bool stillThere(int fd, const std::filesystem::path& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

constexpr int kAttempts = 100;

// The lock file, opened for reading only: flock needs no more, so every user
// who may write the directory can lock it, also through a file that a run of
// another user left when it was killed.  A file made here is readable by all
// whatever the umask, for the same reason.
int openLockFile(const std::filesystem::path& path) {
    constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY;
    const int created = ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0444);
    if (created >= 0) {
        ::fchmod(created, 0444);
        return created;
    }
    return errno == EEXIST ? ::open(path.c_str(), kFlags) : -1;
}

}  // namespace

DirectoryLock::DirectoryLock(const std::filesystem::path& directory)
    : directory_(directory), file_(directory / kDirectoryLockName) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int fd = openLockFile(file_);
        if (fd < 0 && errno == ENOENT) continue;  // its holder removed it meanwhile
        if (fd < 0) {
            error_ = errno;
            return;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            error_ = errno;
            ::close(fd);
            if (error_ == EWOULDBLOCK) state_ = State::heldElsewhere;
            return;
        }
        if (stillThere(fd, file_)) {
            handle_ = fd;
            state_ = State::held;
            // An interrupt removes the lock file as it does temporary files.
            listForRemovalOnInterrupt(file_);
            return;
        }
        ::close(fd);
    }
    error_ = EAGAIN;
}

DirectoryLock::~DirectoryLock() {
    if (state_ != State::held) return;
    // Removed before it is let go, so that nobody locks a file on its way out.
    ::unlink(file_.c_str());
    unlistForRemovalOnInterrupt(file_);
    ::close(static_cast<int>(handle_));
}

}  // namespace gridforge
