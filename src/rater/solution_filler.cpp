// Recursive random backtracking over the cells in GridPos order.
#include "rater/solution_filler.h"

#include <algorithm>

#include "rater/bits.h"

namespace rater {
namespace {

constexpr int kFilled = 1;
constexpr int kDeadEnd = 0;

// The element of a non-empty set at index 0..size-1, counting upwards.
int elementAt(int set, int index) {
    for (; index > 0; --index) set &= set - 1;
    return lowestElement(set);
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

    // The allowed digits in a uniformly random order, drawn one at a time: a
    // cell mostly keeps its first digit, so most cells cost one draw.
    for (int untried = allowed; untried != 0;) {
        const int d = elementAt(untried, static_cast<int>(random.below(countBits(untried))));
        const DigitMask bit = digitBit(d);
        untried &= ~bit;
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
