// Naming and removing what an interrupted run left beside its files.
#include "output/leftovers.h"

#include "output/temporary_file.h"

namespace gridforge {

namespace fs = std::filesystem;

void clearLeftovers(std::span<const fs::path> targets, std::ostream& report) {
    for (const fs::path& target : targets) {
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
