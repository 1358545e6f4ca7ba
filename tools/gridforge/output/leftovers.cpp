// Naming and removing what an interrupted run left beside its files.
#include "output/leftovers.h"

#include "output/temporary_file.h"

namespace gridforge {

namespace fs = std::filesystem;

// Searches each target on its own, so one target can add several entries and one without leftovers
// adds neither an entry nor a line.
std::vector<KeptAside> clearLeftovers(std::span<const fs::path> targets, std::ostream& report) {
    std::vector<KeptAside> keptAside;
    for (const fs::path& target : targets) {
        for (const Leftover& leftover : findLeftovers(target)) {
            report << "found " << leftover.path.string() << ", ";
            // New content still under its temporary name was never renamed into place, so no
            // library file depends on it and it can go at once.
            if (leftover.kind == TemporaryKind::newContent) {
                report << "a temporary file of an interrupted run: removed\n";
                std::error_code ignored;
                fs::remove(leftover.path, ignored);
            } else {
                report << "the old " << target.filename().string()
                       << " kept aside by a run killed while replacing files (the files there "
                          "may be of two runs until this one is done): kept until this run's "
                          "files are in place\n";
                // The target travels with the kept file because removeKeptAside names the old
                // library file in its message.
                keptAside.push_back({leftover.path, target});
            }
        }
    }
    return keptAside;
}

void removeKeptAside(std::span<const KeptAside> keptAside, std::ostream& report) {
    for (const KeptAside& old : keptAside) {
        std::error_code error;
        // With an error code, remove does not throw, so one failure leaves the remaining files to
        // be tried; a file already gone sets no error and is reported as removed.
        fs::remove(old.file, error);
        report << old.file.string() << ", the old " << old.target.filename().string()
               << " kept aside by a killed run: "
               << (error ? "cannot be removed: " + error.message() : std::string("removed"))
               << "\n";
    }
}

}  // namespace gridforge
