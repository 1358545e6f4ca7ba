// The repeat finder: fingerprints sorted out of memory, candidates confirmed
// against the file.
#include "check/repeat_finder.h"

#include <algorithm>
#include <cstring>

#include "check/record_batches.h"
#include "library/library_reader.h"

namespace gridforge {

RepeatFinder::RepeatFinder(std::FILE* file, std::int64_t count, std::size_t runEntries)
    : file_(file), candidates_(runEntries) {
    SpilledSort byFingerprint(runEntries);
    forEachRecord(file, count, [&](const library::PuzzleRecord& record, std::int64_t index) {
        byFingerprint.add({fingerprint(record.givens), index});
    });
    // Equal fingerprints come together, the earliest record first.
    SortEntry entry;
    SortEntry first{0, -1};
    while (byFingerprint.next(entry)) {
        if (first.value >= 0 && entry.key == first.key) {
            candidates_.add({static_cast<std::uint64_t>(entry.value), first.value});
        } else {
            first = entry;
        }
    }
    haveCandidate_ = candidates_.next(nextCandidate_);
    problem_ = byFingerprint.problem().empty() ? candidates_.problem() : byFingerprint.problem();
}

std::int64_t RepeatFinder::earlierWith(const Givens& givens, std::int64_t index) {
    const auto wanted = static_cast<std::uint64_t>(index);
    while (haveCandidate_ && nextCandidate_.key < wanted)
        haveCandidate_ = candidates_.next(nextCandidate_);
    if (!haveCandidate_ || nextCandidate_.key != wanted) return -1;
    // Only the first record of a fingerprint is compared with: a record that
    // repeats a later one whose fingerprint (but not givens) the first shares
    // goes unreported, which takes two 64-bit fingerprints colliding.
    const std::int64_t earlier = nextCandidate_.value;
    return givensOf(earlier) == givens ? earlier : -1;
}

// FNV-1a over eight bytes at a time, with the high bits folded down after
// each word so that every byte reaches the whole key.
std::uint64_t RepeatFinder::fingerprint(const Givens& givens) {
    std::uint64_t hash = 14695981039346656037ull;
    for (std::size_t at = 0; at < givens.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, givens.data() + at, std::min(sizeof word, givens.size() - at));
        hash = (hash ^ word) * 1099511628211ull;
        hash ^= hash >> 32;
    }
    return hash;
}

// Reads the givens of an earlier record; the last one read is kept, as a
// file of copies asks for the same again.
const RepeatFinder::Givens& RepeatFinder::givensOf(std::int64_t index) {
    if (index == cachedIndex_) return cached_;
    library::PuzzleRecord record;
    cached_ = library::readPuzzleRecord(file_, index, record) ? record.givens : Givens{};
    cachedIndex_ = index;
    return cached_;
}

}  // namespace gridforge
