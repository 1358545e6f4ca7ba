// Pointing and box-line reduction (code 3): a digit confined to the crossing of
// a box and a line cannot lie elsewhere on the line, or elsewhere in the box.
#include "rater/bits.h"
#include "rater/techniques.h"

namespace rater {
namespace {

constexpr int kProgress = 1;
constexpr int kNoProgress = 0;

// Removes d from the cells of line (a unit) that lie outside box; 1 if any changed.
int clearLineOutsideBox(CandidateGrid& grid, UnitIndex line, int box, DigitMask d) {
    const GridTables& tables = gridTables();
    int changed = kNoProgress;
    for (const std::uint8_t cell : tables.unitCells[line]) {
        if (tables.boxOf[cell] != box) changed |= eliminateCandidates(grid, cell, d);
    }
    return changed;
}

// Removes d from the cells of box that lie outside line; 1 if any changed.
int clearBoxOutsideLine(CandidateGrid& grid, int box, UnitIndex line, DigitMask d) {
    const GridTables& tables = gridTables();
    const bool isRow = line < kFirstColumnUnit;
    const int lineNumber = isRow ? line : line - kFirstColumnUnit;
    int changed = kNoProgress;
    for (const std::uint8_t cell : tables.unitCells[kFirstBoxUnit + box]) {
        const int crossing = isRow ? tables.rowOf[cell] : tables.columnOf[cell];
        if (crossing != lineNumber) changed |= eliminateCandidates(grid, cell, d);
    }
    return changed;
}

int applyPointing(CandidateGrid& grid) {
    const GridTables& tables = gridTables();
    for (int box = 0; box < kUnitSize; ++box) {
        const auto& cells = tables.unitCells[kFirstBoxUnit + box];
        for (int d = kMinDigit; d <= kMaxDigit; ++d) {
            const DigitMask bit = digitBit(d);
            PositionMask rows = 0;
            PositionMask columns = 0;
            for (const std::uint8_t cell : cells) {
                if ((grid.candidates[cell] & bit) == 0) continue;
                rows |= 1 << tables.rowOf[cell];
                columns |= 1 << tables.columnOf[cell];
            }
            int changed = kNoProgress;
            if (tables.bitCount[rows] == 1) {
                changed |= clearLineOutsideBox(grid, tables.singleBitIndex[rows], box, bit);
            }
            if (tables.bitCount[columns] == 1) {
                const UnitIndex column = kFirstColumnUnit + tables.singleBitIndex[columns];
                changed |= clearLineOutsideBox(grid, column, box, bit);
            }
            if (changed != kNoProgress) return kProgress;
        }
    }
    return kNoProgress;
}

int applyBoxLine(CandidateGrid& grid) {
    const GridTables& tables = gridTables();
    constexpr int kLineCount = kFirstBoxUnit;  // rows, then columns
    for (UnitIndex line = 0; line < kLineCount; ++line) {
        for (int d = kMinDigit; d <= kMaxDigit; ++d) {
            const DigitMask bit = digitBit(d);
            PositionMask boxes = 0;
            for (const std::uint8_t cell : tables.unitCells[line]) {
                if ((grid.candidates[cell] & bit) != 0) boxes |= 1 << tables.boxOf[cell];
            }
            if (tables.bitCount[boxes] != 1) continue;
            if (clearBoxOutsideLine(grid, tables.singleBitIndex[boxes], line, bit) != kNoProgress) {
                return kProgress;
            }
        }
    }
    return kNoProgress;
}

}  // namespace

int applyPointingBoxLine(CandidateGrid& grid) {
    // Every box is examined for pointing before any line for box-line reduction.
    if (applyPointing(grid) != kNoProgress) return kProgress;
    return applyBoxLine(grid);
}

}  // namespace rater
