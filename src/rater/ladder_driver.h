// The ladder's driver: runs the techniques from a grid until none makes
// progress and keeps the hardest one applied.  The generator, gridforge's rate
// and check, the tests and the benchmark all rate through it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/level.h"
#include "rater/candidate_grid.h"
#include "rater/technique_table.h"

namespace rater {

enum class LadderOutcome {
    solved,   // the ladder filled every cell
    stuck,    // no permitted technique makes progress on an unfinished grid
    invalid,  // the givens repeat a digit in a row, column or box (loadGrid rejects them)
};

// "solved", "stuck" or "invalid".
const char* outcomeName(LadderOutcome outcome);

struct LadderResult {
    LadderOutcome outcome = LadderOutcome::invalid;
    // The hardest technique applied, kNoTechnique for none; when stuck, the
    // hardest one applied before the ladder stopped.
    TechniqueCode hardest = kNoTechnique;

    bool solved() const { return outcome == LadderOutcome::solved; }
};

// Applies findNextStep(grid, maxLevel) until it returns kNoTechnique; every
// code applied goes to `steps`, in order, when it is given.
LadderResult runLadder(CandidateGrid& grid, core::Level maxLevel,
                       std::vector<TechniqueCode>* steps = nullptr);

// Loads the givens (0 = empty) and runs the ladder from them.
LadderResult rateGivens(std::span<const std::uint8_t, kCellCount> givens, core::Level maxLevel,
                        std::vector<TechniqueCode>* steps = nullptr);

}  // namespace rater
