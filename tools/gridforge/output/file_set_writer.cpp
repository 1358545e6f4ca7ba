// Replacing a set of library files on disk without a half-written state.
#include "output/file_set_writer.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "output/interrupt_cleanup.h"
#include "output/platform_output.h"
#include "output/temporary_file.h"

namespace gridforge {
namespace {

std::string failure(const std::filesystem::path& path, const char* what, int error) {
    return path.string() + ": " + what + ": " + std::strerror(error);
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        // One call writes at most 1 GiB: Windows counts the bytes in an unsigned int.
        const auto chunk = static_cast<unsigned>(std::min<std::size_t>(bytes.size(), 1u << 30));
        const auto written = ::write(fd, bytes.data(), chunk);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// One file on its way: its temporary file, written whole, waits for the
// rename; the file it replaces waits under a temporary name of its own until
// the whole set is in place, so that it can be put back.
struct Pending {
    std::filesystem::path path;
    std::filesystem::path temporary;
    std::filesystem::path keptAside;  // empty while nothing is kept aside
    bool inPlace = false;
};

// Writes bytes to a new temporary file beside path, flushed to disk; an
// error message, or empty.
std::string prepare(const FileToWrite& file, Pending& pending) {
    pending.path = file.path;
    const int fd = createTemporaryBeside(file.path, pending.temporary);
    if (fd < 0) return failure(file.path, "cannot create a temporary file beside it", errno);

    int error = 0;
    if (keepOwnerAndModeOf(fd, file.path) != 0 || !writeAll(fd, file.bytes) ||
        syncToDisk(fd) != 0) {
        error = errno;
    }
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        removeTemporary(pending.temporary);
        return failure(file.path, "cannot write", error);
    }
    return {};
}

// Keeps the file at pending.path under a fresh temporary name: a second link
// to it, or a copy where the file system has no links.  0 when there is no
// file to keep or it is kept, else -1 with errno set.
int keepOldAside(Pending& pending) {
    namespace fs = std::filesystem;
    std::error_code error;
    const auto status = fs::symlink_status(pending.path, error);
    // Only a file or a link is replaced; the rename fails on anything else.
    if (!fs::is_regular_file(status) && !fs::is_symlink(status)) return 0;
    fs::path aside;
    const int fd = createTemporaryBeside(pending.path, aside, TemporaryKind::keptAside);
    if (fd < 0) return -1;
    ::close(fd);
    fs::remove(aside, error);  // only the fresh name is wanted
    fs::create_hard_link(pending.path, aside, error);
    if (error && fs::is_regular_file(status)) {
        error.clear();
        fs::copy_file(pending.path, aside, error);
    }
    if (error) {
        removeTemporary(aside);
        errno = error.value();
        return -1;
    }
    pending.keptAside = aside;
    return 0;
}

std::string nameOf(const std::filesystem::path& path) {
    return path.filename().string();
}

// Puts back the old version of every file already replaced, removes what is
// left over, and says per file where it stands.
std::string rollBack(std::vector<Pending>& pending) {
    std::string report;
    for (Pending& file : pending) {
        report += "\n  " + nameOf(file.path) + ": ";
        if (!file.inPlace) {
            removeTemporary(file.temporary);
            if (!file.keptAside.empty()) removeTemporary(file.keptAside);
            report += "unchanged";
        } else if (file.keptAside.empty()) {
            std::error_code error;
            std::filesystem::remove(file.path, error);
            report += error ? "the new file stays (there was none before): " + error.message()
                            : "the new file is removed again (there was none before)";
        } else if (replaceFile(file.keptAside, file.path) == 0) {
            unlistForRemovalOnInterrupt(file.keptAside);
            report += "the old file is back";
        } else {
            report += std::string("the new file stays (") + std::strerror(errno) +
                      "); the old one is kept as " + nameOf(file.keptAside);
            unlistForRemovalOnInterrupt(file.keptAside);
        }
    }
    return report;
}

// Renames every temporary file into place, or, after a failure or with an
// interrupt waiting, leaves every file as it was; an error message, or empty.
std::string commitAll(std::vector<Pending>& pending, ReplaceStep replace) {
    for (Pending& file : pending) {
        // A file that cannot be replaced gets no copy kept aside, which
        // nothing could remove while the file is held either.
        int error = checkReplaceable(file.path) == 0 && keepOldAside(file) == 0 ? 0 : errno;
        const bool interrupted = error == 0 && interruptWaiting();
        if (error == 0 && !interrupted && replace(file.temporary, file.path) != 0) error = errno;
        if (error != 0 || interrupted) {
            std::string problem = interrupted ? file.path.string() + ": not replaced: interrupted"
                                              : failure(file.path, "cannot replace", error);
            const std::string report = rollBack(pending);
            if (pending.size() > 1) problem += report;
            return problem;
        }
        unlistForRemovalOnInterrupt(file.temporary);
        file.inPlace = true;
    }
    for (const Pending& file : pending) {
        if (!file.keptAside.empty()) removeTemporary(file.keptAside);
    }
    return {};
}

}  // namespace

std::string writeFilesTogether(std::span<const FileToWrite> files, ReplaceStep replace) {
    std::vector<Pending> pending(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (std::string problem = prepare(files[i], pending[i]); !problem.empty()) {
            for (std::size_t done = 0; done < i; ++done) removeTemporary(pending[done].temporary);
            return problem;
        }
    }
    return commitAll(pending, replace);
}

}  // namespace gridforge
