// The few file operations of the reading side whose spelling differs between
// Linux and Windows: the running program's own path, opening a library file
// and seeking in it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace library {

// The full path of the running program's file; empty when it cannot be found.
std::filesystem::path runningProgramPath();

// Opens an existing regular file for reading only; null when it cannot be
// opened or is anything else (a directory, a FIFO, a device), decided on the
// opened file itself and without waiting for a FIFO's writer.  On Windows no
// other program may open the file while it is open here.
std::FILE* openForReading(const std::filesystem::path& path);

#ifdef _WIN32
// A C descriptor, or a C stream, over an open Windows handle: closing it
// closes the handle.  On failure the handle is closed and the result is -1
// or null.  gridforge's output opens its files through them too.
int descriptorOf(void* handle, int access);
std::FILE* streamOf(void* handle, int access, const char* mode);
#endif

// Sets the read position to an absolute byte offset.
bool seekTo(std::FILE* file, std::int64_t offset);

}  // namespace library
