// Recursive random backtracking over the cells in GridPos order.
#include "rater/solution_filler.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "rater/bits.h"

namespace rater {
namespace {

constexpr int kFilled = 1;
constexpr int kDeadEnd = 0;

using DigitOrder = std::array<int, kMaxDigit>;

// 1..9 shuffled forwards: for i = 1..8, entry i swaps with a uniform entry 0..i.
DigitOrder shuffledDigits(core::RandomSource& random) {
    DigitOrder order{};
    std::iota(order.begin(), order.end(), kMinDigit);
    for (int i = 1; i < kMaxDigit; ++i) {
        const auto j = static_cast<std::size_t>(random.below(i + 1));
        std::swap(order[static_cast<std::size_t>(i)], order[j]);
    }
    return order;
}

void markUsed(DigitMask& mask, DigitMask bit) {
    mask = static_cast<DigitMask>(mask | bit);
}
void markFree(DigitMask& mask, DigitMask bit) {
    mask = static_cast<DigitMask>(mask & ~bit);
}

}  // namespace

int fillRandomSolution(std::span<std::uint8_t, kCellCount> grid, int pos, SolutionMasks& masks,
                       core::RandomSource& random) {
    if (pos == kCellCount) return kFilled;
    if (pos < 0 || pos > kCellCount) return kDeadEnd;
    const GridTables& tables = gridTables();
    DigitMask& rowUsed = masks.rowUsed[tables.rowOf[pos]];
    DigitMask& columnUsed = masks.columnUsed[tables.columnOf[pos]];
    DigitMask& boxUsed = masks.boxUsed[tables.boxOf[pos]];
    const int allowed = ~(rowUsed | columnUsed | boxUsed) & kAllDigits;
    if (allowed == 0) return kDeadEnd;  // checked before drawing, so dead ends use no draws

    for (const int d : shuffledDigits(random)) {
        const DigitMask bit = digitBit(d);
        if ((allowed & bit) == 0) continue;
        grid[pos] = static_cast<std::uint8_t>(d);
        markUsed(rowUsed, bit);
        markUsed(columnUsed, bit);
        markUsed(boxUsed, bit);
        if (fillRandomSolution(grid, pos + 1, masks, random) == kFilled) return kFilled;
        markFree(rowUsed, bit);
        markFree(columnUsed, bit);
        markFree(boxUsed, bit);
    }
    grid[pos] = 0;
    return kDeadEnd;
}

int fillNewSolution(std::span<std::uint8_t, kCellCount> grid, SolutionMasks& masks,
                    core::RandomSource& random) {
    std::fill(grid.begin(), grid.end(), std::uint8_t{0});
    masks = SolutionMasks{};
    return fillRandomSolution(grid, 0, masks, random);
}

}  // namespace rater
