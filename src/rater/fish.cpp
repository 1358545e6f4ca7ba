// Fish of size n (X-Wing for 2, Swordfish for 3): n base lines whose candidates
// for one digit all lie in n cover lines clear that digit from the rest of them.
#include "rater/bits.h"
#include "rater/techniques.h"

namespace rater {
namespace {

constexpr int kChanged = 1;
constexpr int kUnchanged = 0;

// Rows as base lines and columns as cover lines, then the other way round.
struct Orientation {
    UnitIndex firstBaseUnit;
    UnitIndex firstCoverUnit;
};
constexpr std::array<Orientation, 2> kOrientations{{{0, kFirstColumnUnit}, {kFirstColumnUnit, 0}}};

// linePositions[k]: positions along base line k holding the digit.  Along a
// row these are column numbers, along a column row numbers, so each one is
// also the set of cover lines that base line meets.
using LinePositions = std::array<PositionMask, kUnitSize>;

// Fills lines for one digit and returns the base lines that can be part of a
// fish of this size: those with 1..size positions.  A line with more positions
// would give a cover larger than size, so leaving it out changes no result.
PositionMask collectBaseLines(const CandidateGrid& grid, const GridTables& tables,
                              UnitIndex firstBaseUnit, DigitMask digit, int size,
                              LinePositions& lines) {
    PositionMask usable = 0;
    for (int k = 0; k < kUnitSize; ++k) {
        const auto& cells = tables.unitCells[firstBaseUnit + k];
        PositionMask positions = 0;
        for (int l = 0; l < kUnitSize; ++l) {
            if ((grid.candidates[cells[l]] & digit) != 0) positions |= 1 << l;
        }
        lines[k] = positions;
        if (positions != 0 && tables.bitCount[positions] <= size) usable |= 1 << k;
    }
    return usable;
}

// The lowest element of a non-empty PositionMask.
int lowestElement(const GridTables& tables, PositionMask nonEmptyMask) {
    return tables.singleBitIndex[nonEmptyMask & -nonEmptyMask];
}

PositionMask coverOf(const GridTables& tables, const LinePositions& lines, PositionMask baseLines) {
    PositionMask cover = 0;
    for (PositionMask rest = baseLines; rest != 0; rest &= rest - 1) {
        cover |= lines[lowestElement(tables, rest)];
    }
    return cover;
}

// Removes the digit from every cell of the cover lines that lies off the base
// lines; position g along a cover line is where it crosses base line g.
int clearCoverLines(CandidateGrid& grid, const GridTables& tables, UnitIndex firstCoverUnit,
                    PositionMask baseLines, PositionMask cover, DigitMask digit) {
    int changed = kUnchanged;
    for (PositionMask rest = cover; rest != 0; rest &= rest - 1) {
        const auto& cells = tables.unitCells[firstCoverUnit + lowestElement(tables, rest)];
        for (int g = 0; g < kUnitSize; ++g) {
            if ((baseLines & (1 << g)) == 0) changed |= eliminateCandidates(grid, cells[g], digit);
        }
    }
    return changed;
}

int applyFishForDigit(CandidateGrid& grid, const GridTables& tables, const Orientation& orientation,
                      int digit, int size) {
    const DigitMask digitMask = digitBit(digit);
    LinePositions lines{};
    const PositionMask usable =
        collectBaseLines(grid, tables, orientation.firstBaseUnit, digitMask, size, lines);
    if (tables.bitCount[usable] < size) return kUnchanged;
    for (const std::uint16_t baseLines : masksOfSize(size)) {
        if ((baseLines & ~usable) != 0) continue;
        const PositionMask cover = coverOf(tables, lines, baseLines);
        if (tables.bitCount[cover] != size) continue;
        if (clearCoverLines(grid, tables, orientation.firstCoverUnit, baseLines, cover,
                            digitMask) == kChanged) {
            return kChanged;
        }
    }
    return kUnchanged;
}

}  // namespace

int applyFish(CandidateGrid& grid, int size) {
    if (masksOfSize(size).empty()) return kUnchanged;
    const GridTables& tables = gridTables();
    for (int digit = kMinDigit; digit <= kMaxDigit; ++digit) {
        for (const Orientation& orientation : kOrientations) {
            if (applyFishForDigit(grid, tables, orientation, digit, size) == kChanged) {
                return kChanged;
            }
        }
    }
    return kUnchanged;
}

}  // namespace rater
