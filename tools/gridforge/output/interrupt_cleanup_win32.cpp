// Ctrl+C, Ctrl+Break and a closed console on Windows: the system calls the
// handler on a thread of its own.  It notes the interrupt, waits while the
// program holds interrupts back, removes the listed files and ends the
// program as the system's own handler would.
#include <windows.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "output/interrupt_cleanup.h"

namespace gridforge {
namespace {

// Held while interrupts are held back and while the list changes; recursive,
// as the held step changes the list.
std::recursive_mutex gHold;
std::vector<std::filesystem::path> gListed;  // guarded by gHold
std::atomic<bool> gInterrupted{false};

// Call with gHold locked, and keep it: nothing of the program runs on after
// the files are gone.
[[noreturn]] void removeListedAndEnd() {
    for (const auto& path : gListed) DeleteFileW(path.c_str());
    ExitProcess(STATUS_CONTROL_C_EXIT);
}

}  // namespace

BOOL WINAPI onConsoleControl(DWORD event) {
    switch (event) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
        case CTRL_CLOSE_EVENT:
        case CTRL_LOGOFF_EVENT:
        case CTRL_SHUTDOWN_EVENT:
            break;
        default:
            return FALSE;
    }
    gInterrupted = true;
    gHold.lock();
    removeListedAndEnd();
}

void removeListedFilesOnInterrupt() {
    SetConsoleCtrlHandler(onConsoleControl, TRUE);
}

void whileInterruptsHeld(const std::function<void()>& step) {
    const std::lock_guard hold(gHold);
    step();
    // As a held-back signal on Linux does, an interrupt that came meanwhile
    // ends the program here, on this thread, before it goes on.
    if (gInterrupted) removeListedAndEnd();
}

bool interruptWaiting() {
    return gInterrupted;
}

void listForRemovalOnInterrupt(const std::filesystem::path& path) {
    const std::lock_guard hold(gHold);
    gListed.push_back(path);
}

void unlistForRemovalOnInterrupt(const std::filesystem::path& path) {
    const std::lock_guard hold(gHold);
    std::erase(gListed, path);
}

}  // namespace gridforge
