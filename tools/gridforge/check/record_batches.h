// Reading the records of a library file in order, a batch at a time.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>

#include "library/puzzle_record.h"

namespace gridforge {

// Hands records 0..count-1 of `file` to `visit` in order, as far as the file
// holds them whole; how many it handed.  Each batch seeks to its own place,
// so `visit` may read elsewhere in the file.
std::int64_t forEachRecord(
    std::FILE* file, std::int64_t count,
    const std::function<void(const library::PuzzleRecord&, std::int64_t index)>& visit);

}  // namespace gridforge
