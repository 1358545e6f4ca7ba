// Naming and removing what an interrupted run left beside its files.
#include "output/leftovers.h"

#include "output/temporary_file.h"

namespace gridforge {

namespace fs = std::filesystem;

// Finds what earlier runs left beside each target and reports each find on the given stream. The
// two functions share no list: each searches again with findLeftovers. The first belongs before
// the new files are written: it deletes unfinished new content but only announces old versions
// kept aside. The second deletes those, so it must wait until the new files are in place, or the
// old content could be lost.
void clearLeftovers(std::span<const fs::path> targets, std::ostream& report) {
    for (const fs::path& target : targets) {
        for (const Leftover& leftover : findLeftovers(target)) {
            report << "found " << leftover.path.string() << ", ";
            if (leftover.kind == TemporaryKind::newContent) {
                report << "a temporary file of an interrupted run: removed\n";
                std::error_code ignored;
                fs::remove(leftover.path, ignored);
            } else {
                report << "the old " << target.filename().string()
                       << " kept aside by a run killed while replacing files (the files there "
                          "may be of two runs until this one is done): kept until this run's "
                          "files are in place\n";
            }
        }
    }
}

void removeKeptAside(std::span<const fs::path> targets, std::ostream& report) {
    for (const fs::path& target : targets) {
        for (const Leftover& leftover : findLeftovers(target)) {
            if (leftover.kind != TemporaryKind::keptAside) continue;
            std::error_code error;
            // The error code overload does not throw, so one file that cannot be removed is
            // reported and the loop goes on to the others.
            fs::remove(leftover.path, error);
            report << leftover.path.string() << ", the old " << target.filename().string()
                   << " kept aside by a killed run: "
                   << (error ? "cannot be removed: " + error.message() : std::string("removed"))
                   << "\n";
        }
    }
}

}  // namespace gridforge
