// A word on each file an interrupted run left beside its library files, and
// their removal.
#pragma once

#include <filesystem>
#include <ostream>
#include <span>

namespace gridforge {

// Says on `report`, one line each, what temporary files of `targets` an
// interrupted run left, and removes them.  Call it with the directory locked:
// then no such file belongs to a run writing now.
void clearLeftovers(std::span<const std::filesystem::path> targets, std::ostream& report);

}  // namespace gridforge
