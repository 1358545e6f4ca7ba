// Linux spelling of gridforge's output file operations.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "output/platform_output.h"

namespace gridforge {

const char* const kScratchDirectoryVariable = "TMPDIR";

std::filesystem::path scratchDirectory() {
    const char* chosen = std::getenv(kScratchDirectoryVariable);
    return chosen != nullptr && *chosen != '\0' ? chosen : P_tmpdir;
}

std::FILE* openScratchFile() {
    std::string name = (scratchDirectory() / "gridforge-scratch-XXXXXX").string();
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return nullptr;
    // Gone from the directory at once: the file lives as long as it is open.
    ::unlink(name.c_str());
    std::FILE* file = ::fdopen(fd, "w+b");
    if (file == nullptr) ::close(fd);
    return file;
}

int createNewFile(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
}

int keepOwnerAndModeOf(int fd, const std::filesystem::path& replaced) {
    struct stat existing {};
    if (::stat(replaced.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode)) return 0;
    // Only root may give a file away; anyone else's new file stays theirs.
    // The mode comes after, as a change of owner may clear it.
    if (::fchown(fd, existing.st_uid, existing.st_gid) != 0 && errno != EPERM) return -1;
    return ::fchmod(fd, existing.st_mode & 0777);
}

int syncToDisk(int fd) {
    return ::fsync(fd);
}

int checkReplaceable(const std::filesystem::path&) {
    return 0;
}

int replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str());
}

}  // namespace gridforge
