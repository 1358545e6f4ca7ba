// Fixed lookup tables over the 81 cells of the board, shared read-only by every
// technique of the rater and by every thread that runs one.
#pragma once

#include <array>
#include <cstdint>

namespace rater {

// Cells, units and digit sets.
//
// GridPos: a cell 0..80 in row-major order; row = pos / 9, column = pos % 9,
// box = (row / 3) * 3 + column / 3.  Boxes run left to right, then top to bottom:
//
//          col 0 1 2   3 4 5   6 7 8
//   row 0     0  1  2 | 3  4  5 | 6  7  8      box 0 | box 1 | box 2
//   row 1     9 10 11 |12 13 14 |15 16 17      ------+-------+------
//   row 2    18 19 20 |21 22 23 |24 25 26      box 3 | box 4 | box 5
//            ---------+---------+---------     ------+-------+------
//   row 3    27 ...                            box 6 | box 7 | box 8
//   ...                          ... 80
//
// UnitIndex: 0..26; units 0..8 are rows 0..8, units 9..17 columns 0..8,
// units 18..26 boxes 0..8.  Position k (0..8) inside a unit is: column k of a
// row (left to right), row k of a column (top to bottom), and cell k of a box
// read row by row (k = 0 1 2 / 3 4 5 / 6 7 8).
//
// DigitMask: bit d stands for digit d (1..9); bit 0 and bits 10..15 are never
// set in a candidate mask, so all nine digits are 1022 = 0b11'1111'1110.
//
// PositionMask: bit i stands for position i (0..8) - cells inside one unit, or
// a set of rows, columns or boxes.
using GridPos = int;
using UnitIndex = int;
using DigitMask = std::int16_t;
using PositionMask = int;

inline constexpr int kCellCount = 81;
inline constexpr int kUnitCount = 27;
inline constexpr int kUnitSize = 9;
inline constexpr int kPeerCount = 20;
inline constexpr int kMaskTableSize = 1024;
inline constexpr UnitIndex kFirstColumnUnit = 9;
inline constexpr UnitIndex kFirstBoxUnit = 18;
inline constexpr DigitMask kAllDigits = 1022;
// Cells along a side of a box; rows in a band, columns in a stack.
inline constexpr int kBoxSide = 3;
// Sets of units (bit = UnitIndex): the lines (rows and columns), the boxes, all.
inline constexpr std::uint32_t kLineUnits = (1u << kFirstBoxUnit) - 1;
inline constexpr std::uint32_t kAllUnits = (1u << kUnitCount) - 1;
inline constexpr std::uint32_t kBoxUnits = kAllUnits & ~kLineUnits;

struct GridTables {
    std::array<std::uint8_t, kCellCount> rowOf;
    std::array<std::uint8_t, kCellCount> columnOf;
    std::array<std::uint8_t, kCellCount> boxOf;
    // GridPos of position k of unit u, in the unit order described above.
    std::array<std::array<std::uint8_t, kUnitSize>, kUnitCount> unitCells;
    // The 20 other cells sharing a row, column or box, ascending.
    std::array<std::array<std::uint8_t, kPeerCount>, kCellCount> peerList;
    // 1 when two distinct cells share a row, column or box; the diagonal is 0.
    std::array<std::array<std::uint8_t, kCellCount>, kCellCount> peerMatrix;
    // The row, column and box of each cell as a set of units (bit = UnitIndex).
    std::array<std::uint32_t, kCellCount> unitsOf;
};

// Fills every table of a zero-initialised GridTables.  The one routine behind
// the shared instance; it runs at compile time, so the shared tables live in
// read-only data and need no guard against threads racing on first use.
constexpr void fillGridTables(GridTables& tables);

// The shared instance behind gridTables(); use that.
extern const GridTables kSharedGridTables;

// The shared tables, complete before any code runs and never changed.  Inline,
// as every technique call asks for them.
inline const GridTables& gridTables() {
    return kSharedGridTables;
}

// Start-up hook of the game.  The shared tables are already built, so this only
// confirms they are reachable; it returns 0 and cannot fail.
int buildGridTables();

// ---------------------------------------------------------------------------

constexpr void fillGridTables(GridTables& tables) {
    constexpr int kBand = kBoxSide;
    for (int pos = 0; pos < kCellCount; ++pos) {
        const int row = pos / kUnitSize;
        const int column = pos % kUnitSize;
        const int box = (row / kBand) * kBand + column / kBand;
        tables.rowOf[pos] = static_cast<std::uint8_t>(row);
        tables.columnOf[pos] = static_cast<std::uint8_t>(column);
        tables.boxOf[pos] = static_cast<std::uint8_t>(box);
        tables.unitsOf[pos] =
            1u << row | 1u << (kFirstColumnUnit + column) | 1u << (kFirstBoxUnit + box);
    }
    for (int i = 0; i < kUnitSize; ++i) {
        for (int k = 0; k < kUnitSize; ++k) {
            const int boxCell =
                ((i / kBand) * kBand + k / kBand) * kUnitSize + (i % kBand) * kBand + k % kBand;
            tables.unitCells[i][k] = static_cast<std::uint8_t>(kUnitSize * i + k);
            tables.unitCells[kFirstColumnUnit + i][k] =
                static_cast<std::uint8_t>(kUnitSize * k + i);
            tables.unitCells[kFirstBoxUnit + i][k] = static_cast<std::uint8_t>(boxCell);
        }
    }
    for (int p = 0; p < kCellCount; ++p) {
        int found = 0;
        for (int q = 0; q < kCellCount; ++q) {
            const bool shares = tables.rowOf[p] == tables.rowOf[q] ||
                                tables.columnOf[p] == tables.columnOf[q] ||
                                tables.boxOf[p] == tables.boxOf[q];
            if (q != p && shares && found < kPeerCount) {
                tables.peerMatrix[p][q] = 1;
                tables.peerList[p][found++] = static_cast<std::uint8_t>(q);
            }
        }
    }
}

}  // namespace rater
