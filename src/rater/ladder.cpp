// The technique ladder: one table of techniques, tried easiest first.
#include "rater/ladder.h"

#include <array>

#include "core/level.h"
#include "rater/techniques.h"

namespace rater {
namespace {

constexpr TechniqueCode kNoTechnique = 0;
using core::kEasy;
using core::kExpert;
using core::kHard;
using core::kMedium;

struct Rung {
    TechniqueCode code;
    core::Level level;  // the lowest maxLevel that lets the technique run
    int (*apply)(CandidateGrid&);
};

// The singles run at every bound, however low; levelForTechnique reads the same table.
constexpr std::array<Rung, 11> kLadder{{
    {1, kEasy, applyNakedSingles},
    {2, kEasy, applyHiddenSingle},
    {3, kMedium, applyPointingBoxLine},
    {4, kMedium, [](CandidateGrid& g) { return applyNakedSubset(g, 2); }},
    {5, kMedium, [](CandidateGrid& g) { return applyHiddenSubset(g, 2); }},
    {6, kHard, [](CandidateGrid& g) { return applyNakedSubset(g, 3); }},
    {7, kHard, [](CandidateGrid& g) { return applyHiddenSubset(g, 3); }},
    {8, kHard, [](CandidateGrid& g) { return applyFish(g, 2); }},
    {9, kHard, [](CandidateGrid& g) { return applyFish(g, 3); }},
    {10, kExpert, applyXYWing},
    {11, kExpert, applyXYZWing},
}};

}  // namespace

TechniqueCode findNextStep(CandidateGrid& grid, core::Level maxLevel) {
    for (const Rung& rung : kLadder) {
        // The rungs are sorted by level, so the first one out of bounds ends the climb.
        if (rung.level > kEasy && rung.level > maxLevel) break;
        if (rung.apply(grid) != 0) return rung.code;
    }
    return kNoTechnique;
}

core::Level levelForTechnique(int code) {
    for (const Rung& rung : kLadder) {
        if (rung.code == code) return rung.level;
    }
    return kEasy;
}

}  // namespace rater
