// A preloaded library that makes gridforge fail at one chosen moment of
// writing a library file, selected by SUDOKU_FAULT:
//   kill-in-write       SIGKILL after half of the first block reaches the temporary file
//   kill-before-rename  SIGKILL once the temporary file is complete, before it is renamed
//   kill-after-rename   SIGKILL right after the rename
//   disk-full           half of the first block is written, then ENOSPC
//   term-in-write       SIGTERM after half of the first block, as kill-in-write
//   int-in-write        SIGINT likewise (Ctrl+C)
//   term-after-rename   SIGTERM right after the first rename into place
//   int-after-rename    SIGINT likewise; hup-, quit- and pipe-after-rename
//                       SIGHUP, SIGQUIT and SIGPIPE likewise
// SUDOKU_FAULT_FILE names the library file (e.g. out.sdb); other files are left alone.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

bool faultIs(std::string_view wanted) {
    const char* fault = std::getenv("SUDOKU_FAULT");
    return fault != nullptr && wanted == fault;
}

std::string_view baseName(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view libraryName() {
    const char* name = std::getenv("SUDOKU_FAULT_FILE");
    return name != nullptr ? name : "";
}

// The writer's temporary file is ".<name>.XXXXXX" beside the library.
bool isTemporaryOfLibrary(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t length = ::readlink(link, target, sizeof target - 1);
    if (length <= 0 || libraryName().empty()) return false;
    const std::string prefix = "." + std::string(libraryName()) + ".";
    return baseName(std::string_view(target, static_cast<std::size_t>(length))).starts_with(prefix);
}

template <typename Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

void killSelf(int signalNumber = SIGKILL) {
    ::kill(::getpid(), signalNumber);
}

bool halfWritten = false;

}  // namespace

extern "C" ssize_t write(int fd, const void* data, std::size_t size) {
    static const auto realWrite = next<ssize_t (*)(int, const void*, std::size_t)>("write");
    const bool halving = faultIs("kill-in-write") || faultIs("disk-full") ||
                         faultIs("term-in-write") || faultIs("int-in-write");
    if (!halving || size < 2 || !isTemporaryOfLibrary(fd)) return realWrite(fd, data, size);
    if (!halfWritten) {
        halfWritten = true;
        const ssize_t written = realWrite(fd, data, size / 2);
        if (faultIs("kill-in-write")) killSelf();
        if (faultIs("term-in-write")) killSelf(SIGTERM);
        if (faultIs("int-in-write")) killSelf(SIGINT);
        return written;
    }
    errno = ENOSPC;
    return -1;
}

extern "C" int rename(const char* from, const char* to) {
    static const auto realRename = next<int (*)(const char*, const char*)>("rename");
    const bool ours = !libraryName().empty() && baseName(to) == libraryName();
    if (ours && faultIs("kill-before-rename")) killSelf();
    const int result = realRename(from, to);
    if (ours && faultIs("kill-after-rename")) killSelf();
    // Only once: putting the old file back renames onto the same name.
    static bool interrupted = false;
    static constexpr struct {
        const char* fault;
        int signalNumber;
    } kAfterRename[] = {{"term-after-rename", SIGTERM},
                        {"int-after-rename", SIGINT},
                        {"hup-after-rename", SIGHUP},
                        {"quit-after-rename", SIGQUIT},
                        {"pipe-after-rename", SIGPIPE}};
    for (const auto& after : kAfterRename) {
        if (ours && !interrupted && faultIs(after.fault)) {
            interrupted = true;
            killSelf(after.signalNumber);
        }
    }
    return result;
}
