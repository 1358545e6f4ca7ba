// The list of files to remove on SIGINT or SIGTERM, kept in fixed buffers:
// a signal handler may read nothing else and call nothing but unlink and raise.
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

#include "output/interrupt_cleanup.h"

namespace gridforge {
namespace {

// A generator writes at most a few files at once; a file that finds no free
// slot is not removed on an interrupt, and a later run removes it instead.
constexpr std::size_t kSlots = 8;
constexpr std::size_t kPathRoom = 4096;
char gListedPaths[kSlots][kPathRoom];
volatile std::sig_atomic_t gListed[kSlots] = {};

extern "C" void removeListedAndDie(int signalNumber) {
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        if (gListed[slot] != 0) ::unlink(gListedPaths[slot]);
    }
    // Die of the same signal, so whoever started us sees what happened.
    ::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);
}

}  // namespace

void removeListedFilesOnInterrupt() {
    struct sigaction action {};
    action.sa_handler = removeListedAndDie;
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : {SIGINT, SIGTERM}) {
        struct sigaction previous {};
        if (::sigaction(signalNumber, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) {
            continue;
        }
        ::sigaction(signalNumber, &action, nullptr);
    }
}

void whileInterruptsHeld(const std::function<void()>& step) {
    // Held back in this thread; the writer runs once the generating threads
    // have ended, so this is the thread the signals go to.
    sigset_t interrupts;
    sigset_t previous;
    sigemptyset(&interrupts);
    sigaddset(&interrupts, SIGINT);
    sigaddset(&interrupts, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &interrupts, &previous);
    step();
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

bool interruptWaiting() {
    sigset_t waiting;
    sigemptyset(&waiting);
    return ::sigpending(&waiting) == 0 &&
           (sigismember(&waiting, SIGINT) == 1 || sigismember(&waiting, SIGTERM) == 1);
}

void listForRemovalOnInterrupt(const std::filesystem::path& path) {
    const std::string& name = path.native();
    if (name.size() >= kPathRoom) return;
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        if (gListed[slot] != 0) continue;
        std::memcpy(gListedPaths[slot], name.c_str(), name.size() + 1);
        // The handler reads a slot only once it is marked, so the path goes first.
        std::atomic_signal_fence(std::memory_order_release);
        gListed[slot] = 1;
        return;
    }
}

void unlistForRemovalOnInterrupt(const std::filesystem::path& path) {
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        if (gListed[slot] != 0 && path.native() == gListedPaths[slot]) gListed[slot] = 0;
    }
}

}  // namespace gridforge
