// Linux spelling of the platform file operations.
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
    return std::fopen(path.c_str(), "rb");
}

bool seekTo(std::FILE* file, std::int64_t offset) {
    return fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
}

int createUniqueFile(const std::filesystem::path& directory, const std::filesystem::path& name,
                     std::filesystem::path& created) {
    std::string pattern = (directory / ("." + name.string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    created = pattern;
    return fd;
}

int syncToDisk(int fd) {
    return ::fsync(fd);
}

int replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str());
}

}  // namespace library
