// Fuzz target: 81 arbitrary bytes loaded as givens, then solved step by step
// with the technique ladder.  Every technique of the table is also tried on its
// own at each step to check its result against what it did to the grid, and
// the ladder's choice against the first permitted one that changed it.
#include <algorithm>
#include <array>
#include <cstdint>

#include "core/level.h"
#include "fuzz_target.h"
#include "rater/candidate_grid.h"
#include "rater/ladder.h"
#include "rater/technique_table.h"

namespace fuzz {

const char* const kTargetName = "ladder";

namespace {

using rater::CandidateGrid;
using rater::kCellCount;

// Every step places a digit or removes a candidate, so a solve cannot take more.
constexpr int kMaxSteps = kCellCount * 10;
constexpr int kLevelChoices = 6;  // maxLevel 0..5: below, inside and above 1..4

bool sameGrid(const CandidateGrid& a, const CandidateGrid& b) {
    return a.digits == b.digits && a.candidates == b.candidates;
}

bool holds(int mask, int digit) {
    return digit >= 1 && digit <= 9 && (mask & (1 << digit)) != 0;
}

// A placed cell has no candidates, its digit is no peer's candidate, and no
// mask carries bits outside the nine digits.
bool invariantsHold(const CandidateGrid& grid) {
    const auto& tables = rater::gridTables();
    for (int pos = 0; pos < kCellCount; ++pos) {
        const int mask = grid.candidates[pos];
        if ((mask & ~rater::kAllDigits) != 0) return false;
        const int digit = grid.digits[pos];
        if (digit == 0) continue;
        if (digit > 9 || mask != 0) return false;
        for (const std::uint8_t peer : tables.peerList[pos]) {
            if (holds(grid.candidates[peer], digit)) return false;
        }
    }
    return true;
}

// Between two states only progress is allowed: candidates shrink, placed
// digits stay, and a new digit was a candidate of its cell.
bool onlyProgress(const CandidateGrid& before, const CandidateGrid& after) {
    for (int pos = 0; pos < kCellCount; ++pos) {
        if ((after.candidates[pos] & ~before.candidates[pos]) != 0) return false;
        const int was = before.digits[pos];
        const int now = after.digits[pos];
        if (was != 0 && now != was) return false;
        if (was == 0 && now != 0 && !holds(before.candidates[pos], now)) return false;
    }
    return true;
}

// loadGrid's result from the rules alone: the first given outside 1..9 or
// repeating an earlier given of its row, column or box stops the load.
int expectedLoadResult(std::span<const std::uint8_t, kCellCount> givens) {
    const auto& tables = rater::gridTables();
    std::array<int, 27> used{};
    for (int pos = 0; pos < kCellCount; ++pos) {
        const int digit = givens[pos];
        if (digit == 0) continue;
        if (digit > 9) return 0;
        const std::array<int, 3> units{tables.rowOf[pos], 9 + tables.columnOf[pos],
                                       18 + tables.boxOf[pos]};
        for (const int unit : units) {
            if ((used[unit] & (1 << digit)) != 0) return 0;
        }
        for (const int unit : units) used[unit] |= 1 << digit;
    }
    return 1;
}

// The grid as it stands, without the searches it remembers as empty.
CandidateGrid withoutMemory(const CandidateGrid& grid) {
    CandidateGrid fresh = grid;
    rater::forgetSearches(fresh);
    return fresh;
}

// Applies each technique to its own copy, which remembers no earlier search,
// so the ladder's skipping of remembered searches is checked too; returns the code the ladder must
// choose at maxLevel and the grid that choice leads to.
rater::TechniqueCode tryEveryTechnique(const CandidateGrid& grid, int maxLevel,
                                       CandidateGrid& chosenResult) {
    rater::TechniqueCode chosen = 0;
    for (const rater::Technique& technique : rater::kTechniques) {
        CandidateGrid copy = withoutMemory(grid);
        const int result = rater::applyTechnique(copy, technique.code);
        FUZZ_EXPECT(result == 0 || result == 1);
        if (result == 0) {
            FUZZ_EXPECT(sameGrid(copy, grid));
            continue;
        }
        FUZZ_EXPECT(!sameGrid(copy, grid));
        FUZZ_EXPECT(onlyProgress(grid, copy));
        FUZZ_EXPECT(invariantsHold(copy));
        // The easy techniques run at every bound; the others up to maxLevel.
        const bool permitted = technique.level == core::kEasy || technique.level <= maxLevel;
        if (chosen == 0 && permitted) {
            chosen = technique.code;
            chosenResult = copy;
        }
    }
    return chosen;
}

}  // namespace

void runOneInput(std::span<const std::uint8_t> input) {
    std::array<std::uint8_t, kCellCount> givens{};
    std::copy_n(input.begin(), std::min<std::size_t>(input.size(), kCellCount), givens.begin());
    const int maxLevel = input.size() > kCellCount ? input[kCellCount] % kLevelChoices : 4;

    CandidateGrid grid{};
    const int loaded = rater::loadGrid(grid, givens);
    FUZZ_EXPECT(loaded == expectedLoadResult(givens));
    if (loaded == 1) FUZZ_EXPECT(grid.digits == givens);
    FUZZ_EXPECT(invariantsHold(grid));

    for (int step = 0; step < kMaxSteps; ++step) {
        CandidateGrid expected{};
        const rater::TechniqueCode wanted = tryEveryTechnique(grid, maxLevel, expected);
        const CandidateGrid before = grid;
        const rater::TechniqueCode taken = rater::findNextStep(grid, maxLevel);
        FUZZ_EXPECT(taken == wanted);
        if (taken == 0) {
            FUZZ_EXPECT(sameGrid(grid, before));
            return;
        }
        FUZZ_EXPECT(sameGrid(grid, expected));
    }
    reportBroken("the ladder reported progress beyond the possible number of steps", __FILE__,
                 __LINE__);
}

}  // namespace fuzz
