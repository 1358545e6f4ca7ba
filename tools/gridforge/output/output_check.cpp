// The checks generate runs on its output paths before generating.
#include "output/output_check.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "output/directory_lock.h"
#include "output/temporary_file.h"

namespace gridforge {
namespace {

namespace fs = std::filesystem;

std::string checkName(const fs::path& file) {
    if (file.filename().native().size() > kLongestFileName) {
        return file.string() + ": the file name is too long (at most " +
               std::to_string(kLongestFileName) + " characters)";
    }
    if (file.filename() == kDirectoryLockName) {
        return file.string() + ": is the name of gridforge's lock file";
    }
#ifdef _WIN32
    if (isWindowsDeviceName(file.filename())) {
        return file.string() + ": names a device, not a file";
    }
    if (std::string problem = windowsNameProblem(file.filename()); !problem.empty()) {
        return file.string() + ": " + problem;
    }
#endif
    return {};
}

// A link at the output is replaced by the new file, never written through, so
// it is taken only where that replaces what it names: a regular file, or none
// yet, in the same directory.  Anything else (/dev/stdout, a library kept
// elsewhere) is refused with what the link names.
std::string checkLink(const fs::path& file) {
    constexpr const char* kNeverThrough =
        "; gridforge replaces a link with a new file and never writes through one";
    std::error_code linkError;
    const std::string link =
        file.string() + ": is a symbolic link to " + fs::read_symlink(file, linkError).string();
    std::error_code statusError;
    const auto named = fs::status(file, statusError);
    if (fs::exists(named) && !fs::is_regular_file(named)) {
        return link + ", which is not a regular file" + kNeverThrough;
    }
    // Each path on its own error code: one that cannot be resolved refuses the link.
    std::error_code fileError;
    std::error_code directoryError;
    const fs::path where = fs::weakly_canonical(file, fileError).parent_path();
    const fs::path directory = fs::weakly_canonical(directoryOf(file), directoryError);
    if (fileError || directoryError || where != directory) {
        return link + ", outside its directory" + kNeverThrough;
    }
    return {};
}

std::string checkDirectory(const fs::path& file) {
    std::error_code error;
    const fs::path directory = directoryOf(file);
    if (!fs::is_directory(directory, error)) {
        return directory.string() + ": " +
               (fs::exists(directory, error) ? "not a directory" : "no such directory");
    }
    fs::path probe;
    const int fd = createTemporaryBeside(file, probe);
    if (fd < 0) return directory.string() + ": cannot create files there: " + std::strerror(errno);
    ::close(fd);
    removeTemporary(probe);
    return {};
}

}  // namespace

std::string windowsNameProblem(const fs::path& fileName) {
    const auto& name = fileName.native();
    if (!name.empty() && (name.back() == '.' || name.back() == ' ')) {
        return "ends in a dot or a space, which Windows drops from a file name";
    }
    for (const auto c : name) {
        const auto unit = static_cast<std::make_unsigned_t<fs::path::value_type>>(c);
        if (unit < 32 ||
            (unit < 0x80 && std::string_view("<>:\"|?*\\/").find(static_cast<char>(unit)) !=
                                std::string_view::npos)) {
            return "holds a character that Windows does not allow in a file name";
        }
    }
    return {};
}

bool isWindowsDeviceName(const fs::path& fileName) {
    // The device part ends at the first dot, and spaces before it do not count.
    // Read from the native name, which may hold more than one code page can.
    std::string stem;
    for (const auto c : fileName.native()) {
        if (c == '.') break;
        const auto unit = static_cast<std::make_unsigned_t<fs::path::value_type>>(c);
        stem += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    stem.erase(stem.find_last_not_of(' ') + 1);
    std::transform(stem.begin(), stem.end(), stem.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    constexpr std::array<std::string_view, 6> kDevices = {"CON", "PRN",    "AUX",
                                                          "NUL", "CONIN$", "CONOUT$"};
    if (std::find(kDevices.begin(), kDevices.end(), stem) != kDevices.end()) return true;
    return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) &&
           stem[3] >= '1' && stem[3] <= '9';
}

std::string checkOutputPath(const fs::path& file) {
    if (file.empty()) return "the output file name is empty";
    std::error_code error;
    if (!file.has_filename() || fs::is_directory(file, error)) {
        return file.string() + ": is a directory, not a file name";
    }
    if (std::string problem = checkName(file); !problem.empty()) return problem;
    // A FIFO or a device would be replaced by a regular file; that is never what was meant.
    const auto status = fs::symlink_status(file, error);
    if (fs::is_symlink(status)) {
        if (std::string problem = checkLink(file); !problem.empty()) return problem;
    } else if (fs::exists(status) && !fs::is_regular_file(status)) {
        return file.string() + ": is not a regular file";
    }
    return checkDirectory(file);
}

}  // namespace gridforge
