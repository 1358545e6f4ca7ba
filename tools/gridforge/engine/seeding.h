// Seeds of the generator's random streams: every candidate puzzle draws from a
// stream of its own, so results do not depend on which thread made it.
#pragma once

#include <cstdint>

#include "core/level.h"

namespace gridforge {

// A bijective 64-bit mix (the splitmix64 finaliser): nearby inputs give
// unrelated outputs.
constexpr std::uint64_t mixBits(std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The seed of candidate number `candidate` of stream `stream` (the level 1..4,
// or 0 for unrated puzzles) in a run started with runSeed.
constexpr std::uint64_t candidateSeed(std::uint64_t runSeed, core::Level stream,
                                      std::uint64_t candidate) {
    constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ull;
    const std::uint64_t streamSeed =
        mixBits(runSeed + kGolden * static_cast<std::uint64_t>(stream));
    return mixBits(streamSeed + kGolden * (candidate + 1));
}

}  // namespace gridforge
