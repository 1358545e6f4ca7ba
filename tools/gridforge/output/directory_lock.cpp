// What the output directory lock tells a run that cannot take it.
#include "output/directory_lock.h"

#include <cstring>

namespace gridforge {

std::string DirectoryLock::problem() const {
    switch (state_) {
        case State::held:
            return {};
        case State::heldElsewhere:
            return directory_.string() +
                   ": another gridforge run is writing library files there; try again when it "
                   "has finished";
        case State::failed:
            break;
    }
    return directory_.string() + ": cannot lock the directory (" + file_.string() +
           "): " + std::strerror(error_);
}

}  // namespace gridforge
