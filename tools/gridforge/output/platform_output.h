// The file operations of gridforge's output whose spelling differs between
// Linux and Windows: a scratch file and the steps of replacing a file whole.
#pragma once

#include <cstdio>
#include <filesystem>

namespace gridforge {

// A new, empty file for reading and writing in the user's temporary
// directory, removed when it is closed (or the program ends); null when none
// can be made.  On Windows the C library's tmpfile() tries the drive's root,
// which a user may not write to, so the temporary directory is asked for.
std::FILE* openScratchFile();

#ifdef _WIN32
// The errno value closest to a Windows error code (GetLastError), EIO for
// those without one.
int errnoOfWindowsError(unsigned long cause);
#endif

// Creates `path` as a new file open for writing, failing with EEXIST when
// anything (a symbolic link too) is already there; its descriptor, or -1 with
// errno set.  It gets the mode a new file gets from the umask.
int createNewFile(const std::filesystem::path& path);

// Gives the file open at `fd` the permissions of the regular file at `replaced`,
// if there is one; 0, or -1 with errno set.  Windows files have no such
// permissions; there it does nothing.
int keepModeOf(int fd, const std::filesystem::path& replaced);

// Flushes a descriptor's data to the disk; 0, or -1 with errno set.
int syncToDisk(int fd);

// Renames `from` to `to`, replacing a file already at `to`; 0, or -1 with errno set.
int replaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace gridforge
