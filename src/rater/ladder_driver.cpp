// Drives the technique ladder over a whole grid.
#include "rater/ladder_driver.h"

#include <algorithm>

#include "rater/ladder.h"

namespace rater {

const char* outcomeName(LadderOutcome outcome) {
    switch (outcome) {
        case LadderOutcome::solved:
            return "solved";
        case LadderOutcome::stuck:
            return "stuck";
        case LadderOutcome::invalid:
            break;
    }
    // Also the answer for a value that matches no enumerator.
    return "invalid";
}

LadderResult runLadder(CandidateGrid& grid, core::Level maxLevel,
                       std::vector<TechniqueCode>* steps) {
    LadderResult result;
    // Every step narrows the grid, so the loop ends.
    while (const TechniqueCode code = findNextStep(grid, maxLevel)) {
        // Codes are appended without clearing, so a reused vector keeps its earlier entries.
        if (steps != nullptr) steps->push_back(code);
        // Each search restarts at the easiest technique, so the last code need not be the highest:
        // steps 2, 4, 1 give 4.
        result.hardest = std::max(result.hardest, code);
    }
    // The loop ends on 0 for finished and stuck grids alike, so the grid itself decides.
    result.outcome = isFinished(grid) ? LadderOutcome::solved : LadderOutcome::stuck;
    return result;
}

LadderResult rateGivens(std::span<const std::uint8_t, kCellCount> givens, core::Level maxLevel,
                        std::vector<TechniqueCode>* steps) {
    CandidateGrid grid{};
    // The default result already means invalid with no technique; steps stays untouched.
    if (loadGrid(grid, givens) == 0) return {};
    return runLadder(grid, maxLevel, steps);
}

}  // namespace rater
