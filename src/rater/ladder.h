// The technique ladder: the easiest technique that makes progress, bounded by
// difficulty level, and the mapping of techniques to levels.
#pragma once

#include "core/level.h"
#include "rater/candidate_grid.h"

namespace rater {

// Tries the techniques from code 1 to 11 and applies the first that changes the
// grid, returning its code; 0 when none permitted could (finished or stuck).
// maxLevel bounds them: the two singles always run, codes 3-5 need maxLevel >= 2,
// 6-9 need >= 3, 10-11 need >= 4.  Exactly one technique application per call.
TechniqueCode findNextStep(CandidateGrid& grid, core::Level maxLevel);

// The level 1..4 a technique code belongs to: 1-2 -> 1, 3-5 -> 2, 6-9 -> 3,
// 10-11 -> 4; any other value -> 1.
core::Level levelForTechnique(int code);

}  // namespace rater
