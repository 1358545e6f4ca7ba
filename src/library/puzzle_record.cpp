// Names of the library files.
#include "library/puzzle_record.h"

#include "core/level.h"

namespace library {

// Turns a level into a file name by its distance from kEasy, after a range check that keeps the
// index inside the table.
const char* puzzleFileName(std::int64_t level) {
    static constexpr const char* kNames[] = {"makkelijk.sdb", "gemiddeld.sdb", "moeilijk.sdb",
                                             "expert.sdb"};
    if (!core::isLevel(level)) return "";
    return kNames[level - core::kEasy];
}

}  // namespace library
