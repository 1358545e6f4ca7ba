// A word on each file an interrupted run left beside its library files, and
// their removal.
#pragma once

#include <filesystem>
#include <ostream>
#include <span>
#include <vector>

namespace gridforge {

// An old library file that a run killed between its renames kept aside.
struct KeptAside {
    std::filesystem::path file;
    std::filesystem::path target;  // the library file it is the old version of
};

// Says on `report`, one line each, what temporary files of `targets` an
// interrupted run left, and removes those of new content.  An old file kept
// aside by a run killed between its renames stays: until this run's files are
// in place it is the only copy of that file of the old set.  Returns those.
// Call it with the directory locked: then no such file belongs to a run
// writing now.
std::vector<KeptAside> clearLeftovers(std::span<const std::filesystem::path> targets,
                                      std::ostream& report);

// Once this run's files are in place: removes the old files that
// clearLeftovers found kept aside, each with a line on `report`.  Only those:
// any other kept-aside file now is this run's own.
void removeKeptAside(std::span<const KeptAside> keptAside, std::ostream& report);

}  // namespace gridforge
