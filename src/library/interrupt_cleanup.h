// The temporary files a SIGINT or SIGTERM removes before the program dies of
// it, so an interrupted write leaves nothing beside the library it was writing.
#pragma once

#include <filesystem>
#include <functional>

namespace library {

// From now on SIGINT and SIGTERM remove the listed files first.  A signal that
// whoever started the program ignores (nohup, a background job) stays ignored.
// On Windows this does nothing; there a later run removes what is left.
void removeListedFilesOnInterrupt();

// Runs `step` with SIGINT and SIGTERM held back, so that a file it creates,
// renames or removes and that file's place on the list change together.
void whileInterruptsHeld(const std::function<void()>& step);

// Whether a SIGINT or SIGTERM is held back, waiting; call it inside
// whileInterruptsHeld.  Always false on Windows.
bool interruptWaiting();

// Puts a file on the list, or takes it off.  Call them inside whileInterruptsHeld.
void listForRemovalOnInterrupt(const std::filesystem::path& path);
void unlistForRemovalOnInterrupt(const std::filesystem::path& path);

}  // namespace library
