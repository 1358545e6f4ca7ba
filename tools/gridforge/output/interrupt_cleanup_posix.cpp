// The list of files to remove when a signal ends the program, kept in fixed
// buffers: a signal handler may read nothing else and call nothing but unlink
// and raise.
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

// Every signal whose default action ends the program and that the program may
// catch: Ctrl+C and Ctrl+\, kill, a closed terminal or pipe, timers and
// limits, the user signals.  Left out are the ones a fault raises (SIGSEGV,
// SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS), which must act at once,
// and the real-time signals, which nothing sends a generator.
constexpr int kEndingSignals[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGPIPE,   SIGALRM, SIGTERM,
    SIGUSR1,   SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

sigset_t endingSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signalNumber : kEndingSignals) sigaddset(&set, signalNumber);
    return set;
}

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
    // One clean-up at a time: a second signal waits until the first has ended the program.
    action.sa_mask = endingSignals();
    for (const int signalNumber : kEndingSignals) {
        struct sigaction previous {};
        if (::sigaction(signalNumber, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) {
            continue;
        }
        ::sigaction(signalNumber, &action, nullptr);
    }
    // A write past the file-size limit (ulimit -f) then fails with EFBIG and
    // is reported like a full disk, instead of ending the program unannounced.
    ::signal(SIGXFSZ, SIG_IGN);
}

void whileInterruptsHeld(const std::function<void()>& step) {
    // Held back in this thread; the writer runs once the generating threads
    // have ended, so this is the thread the signals go to.
    const sigset_t held = endingSignals();
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &held, &previous);
    step();
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

bool interruptWaiting() {
    sigset_t waiting;
    sigemptyset(&waiting);
    if (::sigpending(&waiting) != 0) return false;
    for (const int signalNumber : kEndingSignals) {
        if (sigismember(&waiting, signalNumber) == 1) return true;
    }
    return false;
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
