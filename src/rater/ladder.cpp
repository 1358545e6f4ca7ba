// The technique ladder: the technique table paired with the functions that
// apply each technique, tried easiest first.
#include "rater/ladder.h"

#include <array>
#include <cstddef>

#include "core/level.h"
#include "rater/techniques.h"

namespace rater {
namespace {

struct Rung {
    TechniqueCode code;
    int (*apply)(CandidateGrid&);
};

// One rung per entry of kTechniques, in the same order; the code beside each
// function keeps the pairing readable and is checked against the table below.
constexpr std::array<Rung, kTechniques.size()> kRungs{{
    {1, applyNakedSingles},
    {2, applyHiddenSingle},
    {3, applyPointingBoxLine},
    {4, [](CandidateGrid& g) { return applyNakedSubset(g, 2); }},
    {5, [](CandidateGrid& g) { return applyHiddenSubset(g, 2); }},
    {6, [](CandidateGrid& g) { return applyNakedSubset(g, 3); }},
    {7, [](CandidateGrid& g) { return applyHiddenSubset(g, 3); }},
    {8, [](CandidateGrid& g) { return applyFish(g, 2); }},
    {9, [](CandidateGrid& g) { return applyFish(g, 3); }},
    {10, applyXYWing},
    {11, applyXYZWing},
}};

constexpr bool rungsFollowTheTable() {
    for (std::size_t i = 0; i < kRungs.size(); ++i) {
        if (kRungs[i].code != kTechniques[i].code) return false;
    }
    return true;
}
static_assert(rungsFollowTheTable(), "one rung per technique, in the table's order");

}  // namespace

TechniqueCode findNextStep(CandidateGrid& grid, core::Level maxLevel) {
    for (std::size_t i = 0; i < kRungs.size(); ++i) {
        const core::Level level = kTechniques[i].level;
        // The levels never fall along the table, so the first one out of bounds ends the climb.
        if (level > core::kEasy && level > maxLevel) break;
        if (kRungs[i].apply(grid) != kUnchanged) return kRungs[i].code;
    }
    return kNoTechnique;
}

int applyTechnique(CandidateGrid& grid, TechniqueCode code) {
    if (!isTechniqueCode(code)) return kUnchanged;
    return kRungs[static_cast<std::size_t>(code - kTechniques.front().code)].apply(grid);
}

core::Level levelForTechnique(int code) {
    const Technique* technique = findTechnique(code);
    return technique != nullptr ? technique->level : core::kEasy;
}

}  // namespace rater
