// Windows spelling of the platform file operations: wide-character paths
// throughout, so a program unpacked into a folder with any name finds its files.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <string>

#include "library/platform_file.h"

namespace library {

std::filesystem::path runningProgramPath() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return {};
        // A full buffer may mean a cut path; try again with more room.
        if (length < buffer.size()) {
            buffer.resize(length);
            return std::filesystem::path(buffer);
        }
        if (buffer.size() >= 32768) return {};
        buffer.resize(buffer.size() * 2);
    }
}

namespace {

// A C descriptor over an open handle; closing the descriptor closes the
// handle.  On failure the handle is closed and the result is -1.
int descriptorOf(HANDLE handle, int access) {
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), access | _O_BINARY);
    if (descriptor == -1) CloseHandle(handle);
    return descriptor;
}

// A C stream over an open handle; closing the stream closes the handle.  On
// failure the handle is closed and the result is null.
std::FILE* streamOf(HANDLE handle, int access, const char* mode) {
    const int descriptor = descriptorOf(handle, access);
    if (descriptor == -1) return nullptr;
    std::FILE* file = _fdopen(descriptor, mode);
    if (file == nullptr) _close(descriptor);
    return file;
}

}  // namespace

int errnoOfWindowsError(unsigned long cause) {
    switch (cause) {
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return EEXIST;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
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

std::FILE* openForReading(const std::filesystem::path& path) {
    // Share mode 0: nobody else opens the file for the few reads of one deal.
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    // Only a file on disk is a library, not a pipe or a device such as CON.
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        CloseHandle(handle);
        return nullptr;
    }
    return streamOf(handle, _O_RDONLY, "rb");
}

bool seekTo(std::FILE* file, std::int64_t offset) {
    return _fseeki64(file, offset, SEEK_SET) == 0;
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
    if (fd == -1) errno = EMFILE;
    return fd;
}

std::FILE* openScratchFile() {
    wchar_t folder[MAX_PATH + 1];
    wchar_t name[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH || GetTempFileNameW(folder, L"gfs", 0, name) == 0) {
        return nullptr;
    }
    // GetTempFileNameW made the file; it is opened again to be removed on close.
    const HANDLE handle =
        CreateFileW(name, GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, TRUNCATE_EXISTING,
                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        DeleteFileW(name);
        return nullptr;
    }
    return streamOf(handle, _O_RDWR, "w+b");
}

int keepModeOf(int, const std::filesystem::path&) {
    return 0;
}

int syncToDisk(int fd) {
    return _commit(fd);
}

int replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    errno = GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EIO;
    return -1;
}

}  // namespace library
