// Fish of size n (X-Wing for 2, Swordfish for 3): n base lines whose candidates
// for one digit all lie in n cover lines clear that digit from the rest of them.
#include "rater/bit_set.h"
#include "rater/bits.h"
#include "rater/digit_positions.h"
#include "rater/techniques.h"

namespace rater {
namespace {

// Rows as base lines and columns as cover lines, then the other way round.
struct Orientation {
    UnitIndex firstCoverUnit;
};
constexpr int kRowsAsBase = 0;
constexpr int kColumnsAsBase = 1;
constexpr std::array<Orientation, 2> kOrientations{{{kFirstColumnUnit}, {0}}};

// linePositions[k]: positions along base line k holding the digit.  Along a
// row these are column numbers, along a column row numbers, so each one is
// also the set of cover lines that base line meets.
using LinePositions = std::array<PositionMask, kUnitSize>;

// The line positions of every digit in both orientations: [orientation][digit].
// A search that stops early sees exactly the positions it would have
// collected itself, as nothing changes the grid before it stops.
using DigitLines = std::array<std::array<LinePositions, kMaxDigit + 1>, kOrientations.size()>;

void collectDigitLines(const CandidateGrid& grid, const GridTables& tables, int digits,
                       DigitLines& lines) {
    for (int line = 0; line < kUnitSize; ++line) {
        // A row lists its cells by column, a column by row.
        const DigitPositions alongRow = digitPositions(grid, tables.unitCells[line]);
        const DigitPositions alongColumn =
            digitPositions(grid, tables.unitCells[kFirstColumnUnit + line]);
        for (const int digit : elementsOf(digits)) {
            lines[kRowsAsBase][digit][line] = alongRow[digit];
            lines[kColumnsAsBase][digit][line] = alongColumn[digit];
        }
    }
}

// The base lines that can be part of a fish of this size: those with 1..size
// positions.  A line with more positions would give a cover larger than size,
// so leaving it out changes no result.
PositionMask usableBaseLines(const LinePositions& lines, int size) {
    PositionMask usable = 0;
    for (int k = 0; k < kUnitSize; ++k) {
        if (lines[k] != 0 && countBits(lines[k]) <= size) usable |= 1 << k;
    }
    return usable;
}

PositionMask coverOf(const LinePositions& lines, PositionMask baseLines) {
    PositionMask cover = 0;
    for (const int line : elementsOf(baseLines)) cover |= lines[line];
    return cover;
}

// Removes the digit from every cell of the cover lines that lies off the base
// lines; position g along a cover line is where it crosses base line g.
int clearCoverLines(CandidateGrid& grid, const GridTables& tables, UnitIndex firstCoverUnit,
                    PositionMask baseLines, PositionMask cover, DigitMask digit) {
    int changed = kUnchanged;
    for (const int coverLine : elementsOf(cover)) {
        const auto& cells = tables.unitCells[firstCoverUnit + coverLine];
        for (int g = 0; g < kUnitSize; ++g) {
            if ((baseLines & (1 << g)) == 0) changed |= eliminateCandidates(grid, cells[g], digit);
        }
    }
    return changed;
}

// Base-line sets in ascending order; the first fish whose eliminations change
// the grid is applied.
int applyFishOfDigit(CandidateGrid& grid, const GridTables& tables, const LinePositions& lines,
                     UnitIndex firstCoverUnit, int digit, int size) {
    const PositionMask usable = usableBaseLines(lines, size);
    const int usableCount = countBits(usable);
    if (usableCount < size) return kUnchanged;
    // The sets of the usable lines are the sets of their indices in the list
    // below, which are the masks under 2^usableCount; listing the lines in
    // ascending order keeps the sets ascending, so only those are tried.
    std::array<int, kUnitSize> usableLines{};
    int listed = 0;
    for (const int line : elementsOf(usable)) usableLines[listed++] = line;
    const int limit = 1 << usableCount;
    for (const std::uint16_t chosen : masksOfSize(size)) {
        if (chosen >= limit) break;
        PositionMask baseLines = 0;
        for (const int index : elementsOf(chosen)) baseLines |= 1 << usableLines[index];
        const PositionMask cover = coverOf(lines, baseLines);
        if (countBits(cover) != size) continue;
        if (clearCoverLines(grid, tables, firstCoverUnit, baseLines, cover, digitBit(digit)) ==
            kChanged) {
            return kChanged;
        }
    }
    return kUnchanged;
}

}  // namespace

int applyFish(CandidateGrid& grid, int size) {
    if (masksOfSize(size).empty()) return kUnchanged;
    const GridTables& tables = gridTables();
    const Scan scan = scanOfSize(size, kXWingScan, kSwordfishScan);
    const int digits = keysToSearch(grid, scan, kAllDigits);
    if (digits == 0) return kUnchanged;
    DigitLines lines{};
    collectDigitLines(grid, tables, digits, lines);
    for (const int digit : elementsOf(digits)) {
        for (std::size_t o = 0; o < kOrientations.size(); ++o) {
            if (applyFishOfDigit(grid, tables, lines[o][digit], kOrientations[o].firstCoverUnit,
                                 digit, size) == kChanged) {
                return kChanged;
            }
        }
        markSearchedEmpty(grid, scan, digit);
    }
    return kUnchanged;
}

}  // namespace rater
