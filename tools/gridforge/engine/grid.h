// The board the generator, the solver and puzzle text share.
#pragma once

#include <array>
#include <cstdint>

#include "rater/grid_tables.h"

namespace gridforge {

using rater::kCellCount;
// Digits 1..9, and so also the rows, columns and boxes of a grid.
inline constexpr int kDigits = 9;

// A board of 81 cells in row-major order (cell = row * 9 + column, both from 0
// at the top left): 0 = empty, 1..9 = a digit.  Used for puzzles and solutions.
using Grid = std::array<std::uint8_t, kCellCount>;

}  // namespace gridforge
