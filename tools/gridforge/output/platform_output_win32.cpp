// Windows spelling of gridforge's output file operations: wide-character
// paths throughout, as the reading side has.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>

#include "library/platform_file.h"
#include "output/platform_output.h"

namespace gridforge {
using library::descriptorOf;
using library::streamOf;

int errnoOfWindowsError(unsigned long cause) {
    switch (cause) {
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            // createTemporaryBeside tries another random name only on EEXIST, up to 100 times;
            // with any other value it gives up at once.
            return EEXIST;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
            // A file another program holds open without sharing it thus reads the same to callers
            // as one the user has no right to.
            return EACCES;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return ENOENT;
        case ERROR_FILENAME_EXCED_RANGE:
            return ENAMETOOLONG;
        case ERROR_DISK_FULL:
            return ENOSPC;
        default:
            return EIO;
    }
}

int createNewFile(const std::filesystem::path& path) {
    // Shared for deleting too, so that Ctrl+C can remove it while it is being written.
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        errno = errnoOfWindowsError(GetLastError());
        return -1;
    }
    const int fd = descriptorOf(handle, _O_WRONLY);
    // Callers read errno after any -1, so a handle that gets no descriptor is reported as too many
    // open files.
    if (fd == -1) errno = EMFILE;
    return fd;
}

const char* const kScratchDirectoryVariable = "TMP";

std::filesystem::path scratchDirectory() {
    wchar_t folder[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    // GetTempPathW returns 0 on failure and the size it needs when the buffer is too small. With
    // room for 261 units, a path of 260 plus its terminator still fits; anything longer gives the
    // empty path openScratchFile tests for.
    return length == 0 || length > MAX_PATH ? std::filesystem::path() : folder;
}

std::FILE* openScratchFile() {
    const std::filesystem::path folder = scratchDirectory();
    wchar_t name[MAX_PATH + 1];
    if (folder.empty() || GetTempFileNameW(folder.c_str(), L"gfs", 0, name) == 0) {
        errno = errnoOfWindowsError(GetLastError());
        return nullptr;
    }
    // GetTempFileNameW made the file; it is opened again to be removed on close.
    const HANDLE handle =
        CreateFileW(name, GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, TRUNCATE_EXISTING,
                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        errno = errnoOfWindowsError(GetLastError());
        // No handle was opened, so nothing would remove the file on close. The error is read first
        // because this call may overwrite it.
        DeleteFileW(name);
        return nullptr;
    }
    return streamOf(handle, _O_RDWR, "w+b");
}

int keepOwnerAndModeOf(int, const std::filesystem::path&) {
    return 0;
}

int syncToDisk(int fd) {
    return _commit(fd);
}

// The reparse flag opens a symbolic link itself, not its target, since a rename replaces the link.
int checkReplaceable(const std::filesystem::path& path) {
    // Asks for what a rename over the file needs: the right to delete it.
    const HANDLE handle =
        CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        // Closed at once, so the answer holds only for this moment: a program opening the file
        // later can still make replaceFile fail.
        CloseHandle(handle);
        return 0;
    }
    const DWORD cause = GetLastError();
    // A missing directory counts as replaceable here too.
    if (cause == ERROR_FILE_NOT_FOUND || cause == ERROR_PATH_NOT_FOUND) return 0;
    errno = errnoOfWindowsError(cause);
    return -1;
}

int replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Without MOVEFILE_COPY_ALLOWED a move to another volume fails instead of becoming a copy, so
    // both paths must be on one volume. Write-through returns only once the move is on disk.
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    errno = GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EIO;
    return -1;
}

}  // namespace gridforge
