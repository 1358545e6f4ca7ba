// Names of the library files.
#include "library/puzzle_record.h"

namespace library {

const char* puzzleFileName(std::int64_t level) {
    static constexpr const char* kNames[] = {"makkelijk.sdb", "gemiddeld.sdb", "moeilijk.sdb",
                                             "expert.sdb"};
    if (level < kFirstLevel || level > kLastLevel) return "";
    return kNames[level - kFirstLevel];
}

}  // namespace library
