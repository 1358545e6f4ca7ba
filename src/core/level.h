// The four difficulty levels, shared by the rater, the library files, the game
// and gridforge.  A level is also the index of its level option and library file.
#pragma once

#include <cstdint>

namespace core {

using Level = std::int64_t;

inline constexpr Level kEasy = 1;
inline constexpr Level kMedium = 2;
inline constexpr Level kHard = 3;
inline constexpr Level kExpert = 4;
inline constexpr Level kLevelCount = 4;

// No level: gridforge's puzzles made without a rating.  No library has it.
inline constexpr Level kUnrated = 0;

inline constexpr bool isLevel(Level level) {
    return level >= kEasy && level <= kExpert;
}

}  // namespace core
