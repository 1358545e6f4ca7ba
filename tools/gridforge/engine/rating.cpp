// Drives the rater's ladder over a whole puzzle.
#include "engine/rating.h"

#include <algorithm>

#include "rater/candidate_grid.h"
#include "rater/ladder.h"

namespace gridforge {
namespace {

// Negative, so it can't be confused with 0, the result for a grid finished without a step.
constexpr int kStuck = -1;

}  // namespace

const char* statusName(RateStatus status) {
    switch (status) {
        case RateStatus::Solved:
            return "solved";
        case RateStatus::Stuck:
            return "stuck";
        case RateStatus::Invalid:
            break;
    }
    return "invalid";
}

Rating ratePuzzle(const Grid& givens, core::Level maxLevel) {
    Rating rating;
    rater::CandidateGrid grid{};
    // When loading fails, the rating keeps its defaults: Invalid, hardest 0 and no steps.
    const bool loaded = rater::loadGrid(grid, givens) != 0;
    if (loaded) {
        // Every step narrows the grid, so the loop ends.
        while (const int code = rater::findNextStep(grid, maxLevel)) {
            rating.steps.push_back(code);
            rating.hardest = std::max(rating.hardest, code);
        }
        // A zero code ends the loop both on a full grid and when no step is found, so the grid
        // itself has to tell which.
        rating.status = rater::isFinished(grid) ? RateStatus::Solved : RateStatus::Stuck;
    }
    return rating;
}

// Takes the same steps as ratePuzzle but keeps no list of them, which spares the vector's
// allocations.
int ladderHardest(const Grid& givens, core::Level maxLevel) {
    rater::CandidateGrid grid{};
    if (rater::loadGrid(grid, givens) == 0) return kStuck;
    int hardest = 0;
    while (const int code = rater::findNextStep(grid, maxLevel)) hardest = std::max(hardest, code);
    return rater::isFinished(grid) ? hardest : kStuck;
}

}  // namespace gridforge
