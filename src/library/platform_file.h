// The few file operations whose spelling differs between Linux and Windows:
// the running program's own path, opening a library file, seeking in it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace library {

// The full path of the running program's file; empty when it cannot be found.
std::filesystem::path runningProgramPath();

// Opens an existing file for reading only; null when it cannot be opened.  On
// Windows no other program may open the file while it is open here.
std::FILE* openForReading(const std::filesystem::path& path);

// Sets the read position to an absolute byte offset.
bool seekTo(std::FILE* file, std::int64_t offset);

}  // namespace library
