// The output directory's lock and the clean-up of an interrupted run's files.
#include "output/output_directory.h"

#include <cstring>

#include "output/temporary_file.h"

namespace gridforge {

namespace fs = std::filesystem;

// Both functions serve one run's use of its output directory: lockOutputDirectory comes first, and
// clearLeftovers then looks beside each target. The lock object belongs to the caller, who has to
// keep it while working there. An outcome other than a held lock ends in null with a message in
// `error`; the failed state leaves the switch, so that its message can still draw the lock file's
// path and errno from the lock before it is destroyed.
std::unique_ptr<DirectoryLock> lockOutputDirectory(const fs::path& directory, std::string& error) {
    auto lock = std::make_unique<DirectoryLock>(directory);
    switch (lock->state()) {
        case DirectoryLock::State::held:
            return lock;
        case DirectoryLock::State::heldElsewhere:
            error = directory.string() +
                    ": another gridforge run is writing library files there; try again when it "
                    "has finished";
            return nullptr;
        case DirectoryLock::State::failed:
            break;
    }
    error = directory.string() + ": cannot lock the directory (" + lock->file().string() +
            "): " + std::strerror(lock->error());
    return nullptr;
}

void clearLeftovers(std::span<const fs::path> targets, std::ostream& report) {
    for (const fs::path& target : targets) {
        // The list is complete before the first removal, so the directory is not changed while it
        // is being iterated.
        const auto leftovers = findLeftovers(target);
        for (const Leftover& leftover : leftovers) {
            report << "found " << leftover.path.string() << ", ";
            if (leftover.kind == TemporaryKind::newContent) {
                report << "a temporary file of an interrupted run: removed\n";
            } else {
                report << "the old " << target.filename().string()
                       << " kept aside by a run killed while replacing files (the files there "
                          "may be of two runs until this one is done): removed\n";
            }
            std::error_code ignored;
            fs::remove(leftover.path, ignored);
        }
    }
}

}  // namespace gridforge
