// Finding the records of a library file whose givens repeat an earlier
// record's, in memory bounded whatever the size of the file.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "check/spilled_sort.h"
#include "library/puzzle_record.h"

namespace gridforge {

class RepeatFinder {
  public:
    using Givens = decltype(library::PuzzleRecord::givens);

    // Reads the records present among the first `count` of `file` once, and
    // sorts a 64-bit fingerprint of each record's givens (SpilledSort): each
    // record whose fingerprint an earlier one has becomes a candidate.
    // `runEntries` sizes the sorts' runs (SpilledSort).
    RepeatFinder(std::FILE* file, std::int64_t count,
                 std::size_t runEntries = SpilledSort::kRunEntries);

    // The earlier record whose givens record `index` repeats, or -1.  Ask in
    // increasing order of index.  A candidate is confirmed against the
    // earlier record read back from the file, so two different records never
    // count as repeats; this moves the file's read position.
    std::int64_t earlierWith(const Givens& givens, std::int64_t index);

    static std::uint64_t fingerprint(const Givens& givens);

    // Why repeats could not be looked for (the sorts' temporary file), or
    // empty; earlierWith then finds none.
    const std::string& problem() const { return problem_; }

  private:
    const Givens& givensOf(std::int64_t index);

    std::FILE* file_;
    // (index, first record with the same fingerprint), by index.
    SpilledSort candidates_;
    SortEntry nextCandidate_;
    bool haveCandidate_ = false;
    std::string problem_;
    std::int64_t cachedIndex_ = -1;
    Givens cached_{};
};

}  // namespace gridforge
