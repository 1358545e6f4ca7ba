// Ctrl+C, Ctrl+Break and a closed console on Windows: the system calls the
// handler on a thread of its own.  It notes the interrupt, waits while the
// program holds interrupts back, removes the listed files and ends the
// program as the system's own handler would.
#include <windows.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "library/interrupt_cleanup.h"

namespace library {
namespace {

// Held by whichever thread holds interrupts back; recursive, as held steps nest.
std::recursive_mutex gHold;
int gHeldSteps = 0;                          // guarded by gHold
std::vector<std::filesystem::path> gListed;  // guarded by gHold
std::atomic<bool> gInterrupted{false};

// Call with gHold locked, and keep it: nothing of the program runs on after
// the files are gone.
[[noreturn]] void removeListedAndEnd() {
    for (const auto& path : gListed) DeleteFileW(path.c_str());
    ExitProcess(STATUS_CONTROL_C_EXIT);
}

// Counts a held step for as long as it runs, however it ends.
class HeldStep {
  public:
    HeldStep() { ++gHeldSteps; }
    ~HeldStep() { --gHeldSteps; }
    HeldStep(const HeldStep&) = delete;
    HeldStep& operator=(const HeldStep&) = delete;
};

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
    {
        const HeldStep held;
        step();
    }
    // As a held-back signal on Linux does, an interrupt that came meanwhile
    // ends the program here, on this thread, before it goes on.
    if (gHeldSteps == 0 && gInterrupted) removeListedAndEnd();
}

bool interruptWaiting() {
    return gInterrupted;
}

void listForRemovalOnInterrupt(const std::filesystem::path& path) {
    gListed.push_back(path);
}

void unlistForRemovalOnInterrupt(const std::filesystem::path& path) {
    std::erase(gListed, path);
}

}  // namespace library
