// Rating a puzzle with the game's technique ladder: the steps it takes from
// the givens, the hardest of them, and whether they finish the grid.
#pragma once

#include <vector>

#include "core/level.h"
#include "engine/solver.h"

namespace gridforge {

enum class RateStatus {
    Solved,   // the ladder filled every cell
    Stuck,    // no permitted technique makes progress on an unfinished grid
    Invalid,  // the givens repeat a digit in a row, column or box (loadGrid rejects them)
};

const char* statusName(RateStatus status);  // "solved", "stuck", "invalid"

struct Rating {
    RateStatus status = RateStatus::Invalid;
    int hardest = 0;         // the highest technique code among the steps, 0 for none
    std::vector<int> steps;  // the code of every ladder step, in order
};

// Runs findNextStep(maxLevel) from the givens until it returns 0.
Rating ratePuzzle(const Grid& givens, core::Level maxLevel);

// The hardest technique code the ladder bounded by maxLevel needs to finish the
// puzzle, or -1 when it cannot (stuck or invalid).  The generator's inner test.
int ladderHardest(const Grid& givens, core::Level maxLevel);

}  // namespace gridforge
