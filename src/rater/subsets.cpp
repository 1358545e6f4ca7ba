// Naked and hidden subsets inside one unit (codes 4-7), found by brute force
// over the n-element position or digit sets in ascending order.
#include "rater/bits.h"
#include "rater/techniques.h"

namespace rater {
namespace {

constexpr int kProgress = 1;
constexpr int kNoProgress = 0;

using UnitCells = std::array<std::uint8_t, kUnitSize>;

PositionMask placedPositions(const CandidateGrid& grid, const UnitCells& cells) {
    PositionMask placed = 0;
    for (int k = 0; k < kUnitSize; ++k) {
        if (grid.digits[cells[k]] != 0) placed |= 1 << k;
    }
    return placed;
}

DigitMask placedDigits(const CandidateGrid& grid, const UnitCells& cells) {
    int placed = 0;
    for (const std::uint8_t cell : cells) placed |= digitBit(grid.digits[cell]);
    return static_cast<DigitMask>(placed);
}

int candidateUnion(const CandidateGrid& grid, const UnitCells& cells, PositionMask positions) {
    int all = 0;
    for (int k = 0; k < kUnitSize; ++k) {
        if ((positions >> k & 1) != 0) all |= grid.candidates[cells[k]];
    }
    return all & kAllDigits;
}

// Removes digits from every cell of the unit outside positions; 1 if any changed.
int clearOutside(CandidateGrid& grid, const UnitCells& cells, PositionMask positions, int digits) {
    int changed = kNoProgress;
    for (int k = 0; k < kUnitSize; ++k) {
        if ((positions >> k & 1) == 0) changed |= eliminateCandidates(grid, cells[k], digits);
    }
    return changed;
}

// Strips every candidate outside digits from the cells at positions; 1 if any changed.
int keepOnly(CandidateGrid& grid, const UnitCells& cells, PositionMask positions, int digits) {
    int changed = kNoProgress;
    for (int k = 0; k < kUnitSize; ++k) {
        if ((positions >> k & 1) == 0) continue;
        const GridPos cell = cells[k];
        changed |= eliminateCandidates(grid, cell, grid.candidates[cell] & ~digits);
    }
    return changed;
}

PositionMask positionsHolding(const CandidateGrid& grid, const UnitCells& cells, int digits) {
    PositionMask positions = 0;
    for (int k = 0; k < kUnitSize; ++k) {
        if ((grid.candidates[cells[k]] & digits) != 0) positions |= 1 << k;
    }
    return positions;
}

}  // namespace

int applyNakedSubset(CandidateGrid& grid, int size) {
    const GridTables& tables = gridTables();
    const auto masks = masksOfSize(size);
    for (const UnitCells& cells : tables.unitCells) {
        // A placed cell has no candidates but never belongs to a subset.
        const PositionMask placed = placedPositions(grid, cells);
        for (const std::uint16_t positions : masks) {
            if ((positions & placed) != 0) continue;
            const int digits = candidateUnion(grid, cells, positions);
            if (tables.bitCount[digits] != size) continue;
            if (clearOutside(grid, cells, positions, digits) != kNoProgress) return kProgress;
        }
    }
    return kNoProgress;
}

int applyHiddenSubset(CandidateGrid& grid, int size) {
    const GridTables& tables = gridTables();
    const auto masks = masksOfSize(size);
    for (const UnitCells& cells : tables.unitCells) {
        const DigitMask placed = placedDigits(grid, cells);
        for (const std::uint16_t digitIndices : masks) {
            // Bit k of the mask stands for digit k + 1.
            const int digits = digitIndices << 1;
            if ((digits & placed) != 0) continue;
            const PositionMask positions = positionsHolding(grid, cells, digits);
            if (tables.bitCount[positions] != size) continue;
            if (keepOnly(grid, cells, positions, digits) != kNoProgress) return kProgress;
        }
    }
    return kNoProgress;
}

}  // namespace rater
