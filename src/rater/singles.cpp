// Naked singles (code 1) and hidden single (code 2).
#if defined(__SSE2__) && !defined(RATER_NO_SIMD)
#include <emmintrin.h>
#endif

#include "rater/bit_set.h"
#include "rater/bits.h"
#include "rater/techniques.h"

namespace rater {
namespace {

// The digits of a unit that have exactly one candidate cell there.
int digitsSeenOnce(const CandidateGrid& grid, const std::array<std::uint8_t, kUnitSize>& cells) {
    int once = 0;
    int again = 0;
    for (const std::uint8_t cell : cells) {
        const int candidates = grid.candidates[cell];
        again |= once & candidates;
        once |= candidates;
    }
    // Only the nine digit bits count, so a malformed mask cannot index past the tables.
    return once & ~again & kAllDigits;
}

// The first cell whose candidates are one digit, or kCellCount when there is
// none; placed cells have no candidates.  Most ladder steps find no naked
// single, and eight cells at a time answer that in a fraction of the sweep.
GridPos firstSingleCandidate(const CandidateGrid& grid) {
    GridPos pos = 0;
#if defined(__SSE2__) && !defined(RATER_NO_SIMD)
    const __m128i digits = _mm_set1_epi16(static_cast<short>(kAllDigits));
    const __m128i one = _mm_set1_epi16(1);
    const __m128i zero = _mm_setzero_si128();
    for (; pos + 8 <= kCellCount; pos += 8) {
        const __m128i masks = _mm_and_si128(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(grid.candidates.data() + pos)),
            digits);
        // One bit set: not empty, and empty once its lowest bit is cleared.
        const __m128i lowestCleared = _mm_and_si128(masks, _mm_sub_epi16(masks, one));
        const __m128i single =
            _mm_andnot_si128(_mm_cmpeq_epi16(masks, zero), _mm_cmpeq_epi16(lowestCleared, zero));
        const int lanes = _mm_movemask_epi8(single);
        if (lanes != 0) return pos + std::countr_zero(static_cast<unsigned>(lanes)) / 2;
    }
#endif
    for (; pos < kCellCount; ++pos) {
        if (countBits(grid.candidates[pos] & kAllDigits) == 1) return pos;
    }
    return kCellCount;
}

}  // namespace

int applyNakedSingles(CandidateGrid& grid) {
    int result = kUnchanged;
    // The sweep goes upwards once: no cell before the first single is one.
    for (GridPos pos = firstSingleCandidate(grid); pos < kCellCount; ++pos) {
        const int candidates = grid.candidates[pos] & kAllDigits;
        // Single first: it is rarely true, whereas testing the scattered empty
        // cells first mispredicted often enough to double the sweep's cost.
        if (countBits(candidates) == 1 && grid.digits[pos] == 0) {
            placeDigit(grid, pos, lowestElement(candidates));
            result = kChanged;
        }
    }
    return result;
}

int applyHiddenSingle(CandidateGrid& grid) {
    const GridTables& tables = gridTables();
    for (const UnitIndex unit : elementsOf(keysToSearch(grid, kHiddenSingleScan, kAllUnits))) {
        const auto& cells = tables.unitCells[unit];
        const int singles = digitsSeenOnce(grid, cells);
        if (singles == 0) {
            markSearchedEmpty(grid, kHiddenSingleScan, unit);
            continue;
        }
        // Digits are tried upwards, so the lowest qualifying digit wins.
        const int d = lowestElement(singles);
        for (const std::uint8_t cell : cells) {
            if ((grid.candidates[cell] & digitBit(d)) != 0) {
                placeDigit(grid, cell, d);
                return kChanged;
            }
        }
    }
    return kUnchanged;
}

}  // namespace rater
