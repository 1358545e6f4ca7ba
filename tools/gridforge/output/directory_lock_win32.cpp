// The output directory lock on Windows: a hidden file opened with no sharing
// at all, which the system deletes when the handle closes, however the
// program ends.
#include <windows.h>

#include <cerrno>

#include "output/directory_lock.h"
#include "output/platform_output.h"

namespace gridforge {

DirectoryLock::DirectoryLock(const std::filesystem::path& directory)
    : directory_(directory), file_(directory / kDirectoryLockName) {
    const HANDLE handle =
        CreateFileW(file_.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        handle_ = reinterpret_cast<std::intptr_t>(handle);
        state_ = State::held;
        return;
    }
    const DWORD cause = GetLastError();
    // A file being deleted refuses new opens too: its holder is letting go.
    if (cause == ERROR_SHARING_VIOLATION || cause == ERROR_ACCESS_DENIED) {
        state_ = State::heldElsewhere;
        error_ = EBUSY;
    } else {
        error_ = errnoOfWindowsError(cause);
    }
}

DirectoryLock::~DirectoryLock() {
    if (state_ == State::held) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

}  // namespace gridforge
