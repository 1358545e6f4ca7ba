// CellIndex: a board position of the game and the board view, with the one
// definition of its row, column and box.
#pragma once

#include <cstdint>

namespace core {

// Cells 1..81 in row-major order; rows and columns count from 0 at the top
// left, boxes from 0 at the top left, three to a band:
//
//          col 0 1 2   3 4 5   6 7 8
//   row 0:     1 2 3 | 4 5 6 | 7 8 9        box 0 | box 1 | box 2
//   row 1:    10 ...                        ------+-------+------
//   ...                                     box 3 | box 4 | box 5
//   row 8:    73 ...               81       ...
//
// The game's cell tables are indexed by it (slot 0 unused); library records
// store cell i at byte i - 1.
using CellIndex = std::int64_t;

inline constexpr CellIndex kFirstCell = 1;
inline constexpr CellIndex kLastCell = 81;
inline constexpr std::int64_t kBoardSide = 9;  // cells per row and per column
inline constexpr std::int64_t kBoxSide = 3;    // cells per box side

inline constexpr std::int64_t rowOf(CellIndex cell) {
    return (cell - 1) / kBoardSide;
}
inline constexpr std::int64_t columnOf(CellIndex cell) {
    return (cell - 1) % kBoardSide;
}
inline constexpr std::int64_t boxOf(CellIndex cell) {
    return rowOf(cell) / kBoxSide * kBoxSide + columnOf(cell) / kBoxSide;
}

// The cell at row and column 0..8.
inline constexpr CellIndex cellOf(std::int64_t row, std::int64_t column) {
    return row * kBoardSide + column + 1;
}

// True when two cells share a row, a column or a box (a cell shares all three with itself).
inline constexpr bool sharesUnit(CellIndex a, CellIndex b) {
    return rowOf(a) == rowOf(b) || columnOf(a) == columnOf(b) || boxOf(a) == boxOf(b);
}

}  // namespace core
