// The eleven solving techniques of the rater: code, display name and level, in
// the order the ladder tries them.  The ladder, the game's info text and
// gridforge all read this one table; it holds plain data and includes no toolkit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/level.h"

namespace rater {

// Rank of a solving technique, 1 (naked single) .. 11 (XYZ-Wing); 0 = none.
using TechniqueCode = int;

struct Technique {
    TechniqueCode code;
    // The name the game shows in both editions: the names are the puzzlers'
    // own terms, so the Dutch edition uses them untranslated.
    const char* name;
    core::Level level;  // the lowest level whose ladder may use it
};

inline constexpr std::array<Technique, 11> kTechniques{{
    {1, "Naked single", core::kEasy},
    {2, "Hidden single", core::kEasy},
    {3, "Pointing / box-line", core::kMedium},
    {4, "Naked pair", core::kMedium},
    {5, "Hidden pair", core::kMedium},
    {6, "Naked triple", core::kHard},
    {7, "Hidden triple", core::kHard},
    {8, "X-Wing", core::kHard},
    {9, "Swordfish", core::kHard},
    {10, "XY-Wing", core::kExpert},
    {11, "XYZ-Wing", core::kExpert},
}};

inline constexpr TechniqueCode kNoTechnique = 0;
inline constexpr TechniqueCode kHardestTechnique = kTechniques.back().code;

inline constexpr bool isTechniqueCode(std::int64_t code) {
    return code >= kTechniques.front().code && code <= kHardestTechnique;
}

// The table's entry for code; nullptr for anything that is no technique code.
inline constexpr const Technique* findTechnique(std::int64_t code) {
    if (!isTechniqueCode(code)) return nullptr;
    return &kTechniques[static_cast<std::size_t>(code - kTechniques.front().code)];
}

namespace technique_table_checks {

// findTechnique indexes by code, so the codes must run 1, 2, 3, ... without a gap.
constexpr bool codesCountFromOne() {
    for (std::size_t i = 0; i < kTechniques.size(); ++i) {
        if (kTechniques[i].code != static_cast<TechniqueCode>(i + 1)) return false;
    }
    return true;
}

// The ladder stops at the first technique above its bound, so the levels must
// never fall along the table.
constexpr bool levelsNeverFall() {
    for (std::size_t i = 0; i < kTechniques.size(); ++i) {
        if (!core::isLevel(kTechniques[i].level)) return false;
        if (i > 0 && kTechniques[i].level < kTechniques[i - 1].level) return false;
    }
    return true;
}

constexpr bool namesAreGiven() {
    for (const Technique& technique : kTechniques) {
        if (technique.name == nullptr || technique.name[0] == '\0') return false;
    }
    return true;
}

static_assert(codesCountFromOne(), "technique codes run 1, 2, 3, ... in table order");
static_assert(levelsNeverFall(), "technique levels lie in 1..4 and never fall along the ladder");
static_assert(namesAreGiven(), "every technique has a name");
static_assert(kTechniques.front().level == core::kEasy, "the ladder starts at the easy level");

}  // namespace technique_table_checks

}  // namespace rater
