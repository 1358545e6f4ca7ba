// Makes one candidate puzzle: a random solution grid, a unique minimal puzzle
// dug from it, then brought to the target level by giving a few digits back;
// when that puzzle misses the level, the grid is dug again a few times.
#pragma once

#include <cstdint>
#include <optional>

#include "core/level.h"
#include "library/puzzle_record.h"

namespace gridforge {

struct DigOptions {
    // 1..4: the level the puzzle must have (levelForTechnique of its hardest
    // ladder step).  core::kUnrated: any unique minimal puzzle, not rated.
    core::Level level = core::kUnrated;
    // Givens form a pattern symmetric about the centre cell: cells are taken
    // away and given back in mirrored pairs.
    bool symmetric = false;
};

// The candidate drawn from seed: a record when it is accepted, none when no
// puzzle of the target level came out of its grid.  The same seed and options
// always give the same result.
//
// An Easy puzzle is dug by taking givens away in random order, keeping each
// removal after which naked and hidden singles still fill the grid.  A puzzle
// of another level is dug by taking givens away in random order, keeping each
// removal that leaves the solution unique; the result is minimal.  When its
// level is the target it is taken as it is.  When it is harder, solution
// digits are given back one at a time at cells the bounded ladder could not
// fill, each time the one after which that ladder is furthest ahead of the
// ladder one level lower (rules out the most candidates that the lower one
// leaves open), until the ladder bounded by the target level solves it while
// the ladder one level lower still cannot; then every given that is no longer
// needed for that is taken away again.  So every given of an accepted puzzle
// is needed: without it the puzzle is ambiguous or harder than its level.
// Accepted records carry their full-ladder rating and are confirmed unique by
// the solver; unrated records carry hardestTechnique 0.
std::optional<library::PuzzleRecord> makeCandidate(std::uint64_t seed, const DigOptions& options);

}  // namespace gridforge
