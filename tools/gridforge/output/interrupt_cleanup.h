// The temporary files an interrupt removes before the program ends of it, so
// an interrupted write leaves nothing beside the library it was writing.  An
// interrupt is, on Linux, any signal that ends a program and may be caught
// (SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE and the rest: see
// interrupt_cleanup_posix.cpp); on Windows Ctrl+C, Ctrl+Break or a closed
// console.
#pragma once

#include <filesystem>
#include <functional>

namespace gridforge {

// From now on an interrupt removes the listed files first.  A signal that
// whoever started the program ignores (nohup, a background job) stays ignored.
// On Linux SIGXFSZ is ignored, so that a write past the file-size limit fails
// with EFBIG instead of ending the program.
void removeListedFilesOnInterrupt();

// Runs `step` with interrupts held back: generate holds them while it
// replaces a set of files and says where they stand.  An interrupt that comes
// meanwhile ends the program once the step is done.
void whileInterruptsHeld(const std::function<void()>& step);

// Whether an interrupt is held back, waiting; call it inside whileInterruptsHeld.
bool interruptWaiting();

#ifdef _WIN32
// What Windows runs, on a thread of its own, for Ctrl+C, Ctrl+Break or a
// closed console once removeListedFilesOnInterrupt has set it up; a test can
// call it the same way where no console event can be raised.
int __stdcall onConsoleControl(unsigned long event);
#endif

// Puts a file on the list, or takes it off.  List a file before it is
// created and take it off once it is gone or renamed into place: removing a
// file that is not there is harmless, leaving one behind is not.
void listForRemovalOnInterrupt(const std::filesystem::path& path);
void unlistForRemovalOnInterrupt(const std::filesystem::path& path);

}  // namespace gridforge
