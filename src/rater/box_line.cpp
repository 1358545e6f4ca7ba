// Pointing and box-line reduction (code 3): a digit confined to the crossing of
// a box and a line cannot lie elsewhere on the line, or elsewhere in the box.
//
// Both phases work on the three-cell segments where a box meets a line: a
// digit lies in exactly one row of a box when exactly one of the box's three
// row segments holds it, so all nine digits are classified at once instead of
// cell by cell (measured about three times faster on stuck grids).
#include "rater/bit_set.h"
#include "rater/bits.h"
#include "rater/techniques.h"

namespace rater {
namespace {

constexpr int kSegments = 3;

// The candidates of each three-cell segment, in segment order.
using SegmentMasks = std::array<int, kSegments>;

// Digits held by exactly one of the three segments.
int inExactlyOne(const SegmentMasks& s) {
    return (s[0] ^ s[1] ^ s[2]) & ~(s[0] & s[1] & s[2]);
}

// The segment that holds bit (callers know exactly one does).
int segmentHolding(const SegmentMasks& s, int bit) {
    if ((s[0] & bit) != 0) return 0;
    return (s[1] & bit) != 0 ? 1 : 2;
}

// Removes the digit from the six cells of unit `from` that lie outside unit
// `crossing` (a box and a line that cross); 1 if any changed.  Mostly none of
// them holds it: one look at all six decides that first.
int clearOutsideCrossing(CandidateGrid& grid, UnitIndex from, UnitIndex crossing, DigitMask digit) {
    const GridTables& tables = gridTables();
    const auto outside = [&](std::uint8_t cell) {
        return (tables.unitsOf[cell] >> crossing & 1) == 0;
    };
    int held = 0;
    for (const std::uint8_t cell : tables.unitCells[from]) {
        held |= outside(cell) ? grid.candidates[cell] : 0;
    }
    if ((held & digit) == 0) return kUnchanged;
    int changed = kUnchanged;
    for (const std::uint8_t cell : tables.unitCells[from]) {
        if (outside(cell)) changed |= eliminateCandidates(grid, cell, digit);
    }
    return changed;
}

int applyPointing(CandidateGrid& grid) {
    const GridTables& tables = gridTables();
    for (const UnitIndex boxUnit : elementsOf(keysToSearch(grid, kPointingScan, kBoxUnits))) {
        const auto& cells = tables.unitCells[boxUnit];
        SegmentMasks rows{};
        SegmentMasks columns{};
        for (int k = 0; k < kUnitSize; ++k) {
            rows[k / kBoxSide] |= grid.candidates[cells[k]];
            columns[k % kBoxSide] |= grid.candidates[cells[k]];
        }
        const int oneRow = inExactlyOne(rows) & kAllDigits;
        const int oneColumn = inExactlyOne(columns) & kAllDigits;
        const int firstRow = tables.rowOf[cells[0]];
        const int firstColumn = tables.columnOf[cells[0]];
        // Digits upwards; lowest set bit first.
        for (const int digit : elementsOf(oneRow | oneColumn)) {
            const DigitMask bit = digitBit(digit);
            int changed = kUnchanged;
            if ((oneRow & bit) != 0) {
                const UnitIndex row = firstRow + segmentHolding(rows, bit);
                changed |= clearOutsideCrossing(grid, row, boxUnit, bit);
            }
            if ((oneColumn & bit) != 0) {
                const UnitIndex column =
                    kFirstColumnUnit + firstColumn + segmentHolding(columns, bit);
                changed |= clearOutsideCrossing(grid, column, boxUnit, bit);
            }
            if (changed != kUnchanged) return kChanged;
        }
        markSearchedEmpty(grid, kPointingScan, boxUnit);
    }
    return kUnchanged;
}

int applyBoxLine(CandidateGrid& grid) {
    const GridTables& tables = gridTables();
    // Rows, then columns.
    for (const UnitIndex line : elementsOf(keysToSearch(grid, kBoxLineScan, kLineUnits))) {
        const auto& cells = tables.unitCells[line];
        SegmentMasks boxes{};
        for (int k = 0; k < kUnitSize; ++k) boxes[k / kBoxSide] |= grid.candidates[cells[k]];
        for (const int digit : elementsOf(inExactlyOne(boxes) & kAllDigits)) {
            const DigitMask bit = digitBit(digit);
            const UnitIndex box =
                kFirstBoxUnit + tables.boxOf[cells[kBoxSide * segmentHolding(boxes, bit)]];
            if (clearOutsideCrossing(grid, box, line, bit) != kUnchanged) return kChanged;
        }
        markSearchedEmpty(grid, kBoxLineScan, line);
    }
    return kUnchanged;
}

}  // namespace

int applyPointingBoxLine(CandidateGrid& grid) {
    // Every box is examined for pointing before any line for box-line reduction.
    if (applyPointing(grid) != kUnchanged) return kChanged;
    return applyBoxLine(grid);
}

}  // namespace rater
