// Windows has no SIGTERM, and Ctrl+C ends a console program from another
// thread while the file may still be open; a later run removes what is left.
#include "library/interrupt_cleanup.h"

namespace library {

void removeListedFilesOnInterrupt() {}

void whileInterruptsHeld(const std::function<void()>& step) {
    step();
}

bool interruptWaiting() {
    return false;
}

void listForRemovalOnInterrupt(const std::filesystem::path&) {}

void unlistForRemovalOnInterrupt(const std::filesystem::path&) {}

}  // namespace library
