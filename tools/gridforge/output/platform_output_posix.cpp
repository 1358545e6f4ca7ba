// Linux spelling of gridforge's output file operations.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "output/platform_output.h"

namespace gridforge {

std::FILE* openScratchFile() {
    return std::tmpfile();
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

}  // namespace gridforge
