// Taking the output directory for one generate run: the lock that keeps any
// other run out, and a word on each file an interrupted run left there.
#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <span>
#include <string>

#include "output/directory_lock.h"

namespace gridforge {

// Locks `directory` for this run; null, with `error` set, when another run
// holds it or the lock cannot be had.  It never waits.
std::unique_ptr<DirectoryLock> lockOutputDirectory(const std::filesystem::path& directory,
                                                   std::string& error);

// Says on `report`, one line each, what temporary files of `targets` an
// interrupted run left, and removes them.  Call it with the directory locked:
// then no such file belongs to a run writing now.
void clearLeftovers(std::span<const std::filesystem::path> targets, std::ostream& report);

}  // namespace gridforge
