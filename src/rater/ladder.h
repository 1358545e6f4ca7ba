// The technique ladder: the easiest technique that makes progress, bounded by
// difficulty level, and the mapping of techniques to levels.
#pragma once

#include "core/level.h"
#include "rater/candidate_grid.h"
#include "rater/technique_table.h"

namespace rater {

// Tries the techniques of kTechniques in table order and applies the first that
// changes the grid, returning its code; 0 when none permitted could (finished
// or stuck).  maxLevel bounds them by their level in the table, except that the
// easy techniques (the two singles) always run, whatever the bound.  Exactly one
// technique application per call.
TechniqueCode findNextStep(CandidateGrid& grid, core::Level maxLevel);

// Applies the one technique with this code as the ladder would, whatever its
// level: kChanged or kUnchanged; kUnchanged for anything that is no code.
int applyTechnique(CandidateGrid& grid, TechniqueCode code);

// The level a technique code belongs to (its level in kTechniques); any other
// value -> 1.
core::Level levelForTechnique(int code);

}  // namespace rater
