// Linux spelling of the platform file operations.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "library/platform_file.h"

namespace library {

std::filesystem::path runningProgramPath() {
    std::error_code error;
    auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program;
}

std::FILE* openForReading(const std::filesystem::path& path) {
    // Non-blocking, so a FIFO put in the file's place cannot hold the open
    // until a writer comes; the descriptor itself then says what was opened.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, "rb");
    if (file == nullptr) ::close(fd);
    return file;
}

std::FILE* openScratchFile() {
    return std::tmpfile();
}

bool seekTo(std::FILE* file, std::int64_t offset) {
    return fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
}

int createNewFile(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
}

int keepModeOf(int fd, const std::filesystem::path& replaced) {
    struct stat existing {};
    if (::stat(replaced.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode)) return 0;
    return ::fchmod(fd, existing.st_mode & 0777);
}

int syncToDisk(int fd) {
    return ::fsync(fd);
}

int replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str());
}

}  // namespace library
