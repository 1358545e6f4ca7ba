// Random backtracking filler that writes a complete valid solution grid.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/random_source.h"
#include "rater/grid_tables.h"

namespace rater {

// The digits already written in each row, column and box (bit d = digit d).
struct SolutionMasks {
    std::array<DigitMask, kUnitSize> rowUsed;
    std::array<DigitMask, kUnitSize> columnUsed;
    std::array<DigitMask, kUnitSize> boxUsed;
};

// Fills cells pos..80 of grid (GridPos order, written in place, earlier
// content ignored) consistently with masks, which must describe exactly cells
// 0..pos-1.  Each cell tries the digits its row, column and box allow in a
// random order, one draw per try: below(number still untried) picks which of
// them, counting upwards, comes next.  Returns 1 with grid and masks holding
// the completed state, or 0 when no completion exists, with masks as on entry
// and grid[pos] = 0.  A pos outside 0..81 gives 0.
// Recursion depth is at most 82.
int fillRandomSolution(std::span<std::uint8_t, kCellCount> grid, int pos, SolutionMasks& masks,
                       core::RandomSource& random);

// Clears grid and masks and fills the whole grid from cell 0; always returns 1.
int fillNewSolution(std::span<std::uint8_t, kCellCount> grid, SolutionMasks& masks,
                    core::RandomSource& random);

}  // namespace rater
