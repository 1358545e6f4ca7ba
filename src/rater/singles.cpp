// Naked singles (code 1) and hidden single (code 2).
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

}  // namespace

int applyNakedSingles(CandidateGrid& grid) {
    int result = kUnchanged;
    for (GridPos pos = 0; pos < kCellCount; ++pos) {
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
