// A word on each file an interrupted run left beside its library files, and
// their removal.
#pragma once

#include <filesystem>
#include <ostream>
#include <span>

namespace gridforge {

// Says on `report`, one line each, what temporary files of `targets` an
// interrupted run left, and removes those of new content.  An old file kept
// aside by a run killed between its renames stays: until this run's files are
// in place it is the only copy of that file of the old set.  Call it with the
// directory locked: then no such file belongs to a run writing now.
void clearLeftovers(std::span<const std::filesystem::path> targets, std::ostream& report);

// Once this run's files are in place: removes the old files that a killed run
// kept aside, each with a line on `report`.
void removeKeptAside(std::span<const std::filesystem::path> targets, std::ostream& report);

}  // namespace gridforge
