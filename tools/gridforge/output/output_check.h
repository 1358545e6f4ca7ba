// What generate finds out about its output paths before a long run: whether a
// library file can be written where it is to go.
#pragma once

#include <filesystem>
#include <string>

namespace gridforge {

// An error message, or empty when a file can be created or replaced at `file`:
// a name that is a regular file, none yet, or a symbolic link to a regular
// file (or none yet) in the same directory, not too long, not a Windows
// device, in a directory that takes new files.
std::string checkOutputPath(const std::filesystem::path& file);

// What Windows would do with a file name other than take it as it is: drop a
// trailing dot or space, and so write another file than the one named, or
// refuse a character it keeps for itself.  Empty for a name it takes.
std::string windowsNameProblem(const std::filesystem::path& fileName);

// Whether a file name (with or without an extension) names a Windows device
// such as NUL, CON, COM1 or LPT1, which no file on disk can have there.
bool isWindowsDeviceName(const std::filesystem::path& fileName);

}  // namespace gridforge
