// The file operations of gridforge's output whose spelling differs between
// Linux and Windows: a scratch file and the steps of replacing a file whole.
#pragma once

#include <cstdio>
#include <filesystem>

namespace gridforge {

// The user's temporary directory: TMPDIR (else /tmp) on Linux, the one
// Windows names (TMP, TEMP, ...) there.
std::filesystem::path scratchDirectory();
// The environment variable that chooses scratchDirectory(), for messages:
// TMPDIR on Linux, TMP (the first of those Windows reads) on Windows.
extern const char* const kScratchDirectoryVariable;

// A new, empty file for reading and writing in scratchDirectory(), removed
// when it is closed (or the program ends); null, with errno set, when none
// can be made.  The C library's tmpfile() does not do: on Linux it ignores
// TMPDIR, on Windows it tries the drive's root, which a user may not write to.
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

// Gives the file open at `fd` the permissions, and where the system lets it
// (as root) the owner and group, of the regular file at `replaced`, if there
// is one; 0, or -1 with errno set.  Windows files have no such permissions;
// there it does nothing.
int keepOwnerAndModeOf(int fd, const std::filesystem::path& replaced);

// Flushes a descriptor's data to the disk; 0, or -1 with errno set.
int syncToDisk(int fd);

// 0 when the file at `path` can be replaced or there is none; -1 with errno
// set when it cannot be, found before anything is kept aside: on Windows a
// file another program holds open without sharing it for deletion (as the
// game holds a library during a deal).  On Linux nothing holds a file so.
int checkReplaceable(const std::filesystem::path& path);

// Renames `from` to `to`, replacing a file already at `to`; 0, or -1 with errno set.
int replaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace gridforge
