// Where each digit may still go among the nine cells of one unit: the view of
// the grid that hidden subsets and fish search, digit by digit.
#pragma once

#include <array>
#include <cstdint>

#if defined(__SSE2__) && !defined(RATER_NO_SIMD)
#include <emmintrin.h>
#endif

#include "rater/bits.h"
#include "rater/candidate_grid.h"

namespace rater {

// positions[d] bit k: the unit's cell k has candidate d (1..9); slot 0 stays 0.
using DigitPositions = std::array<PositionMask, kMaxDigit + 1>;

// All nine digits at once: eight cells side by side, each digit's bit moved to
// the top of its lane and the lanes' tops gathered, took a fixed few steps per
// digit where testing every cell for every digit, or filing each cell's
// digits in turn, took a loop per cell.
inline DigitPositions digitPositions(const CandidateGrid& grid,
                                     const std::array<std::uint8_t, kUnitSize>& cells) {
    DigitPositions positions{};
    const auto& masks = grid.candidates;
#if defined(__SSE2__) && !defined(RATER_NO_SIMD)
    const __m128i firstEight =
        _mm_setr_epi16(masks[cells[0]], masks[cells[1]], masks[cells[2]], masks[cells[3]],
                       masks[cells[4]], masks[cells[5]], masks[cells[6]], masks[cells[7]]);
    const int ninth = masks[cells[8]];
    for (int d = kMinDigit; d <= kMaxDigit; ++d) {
        // Signed narrowing to bytes keeps each lane's top bit.
        const __m128i tops = _mm_slli_epi16(firstEight, 15 - d);
        const int eight = _mm_movemask_epi8(_mm_packs_epi16(tops, tops)) & 0xFF;
        positions[d] = eight | (ninth >> d & 1) << 8;
    }
#else
    for (int k = 0; k < kUnitSize; ++k) {
        const int mask = masks[cells[k]];
        for (int d = kMinDigit; d <= kMaxDigit; ++d) positions[d] |= (mask >> d & 1) << k;
    }
#endif
    return positions;
}

}  // namespace rater
