// Loading givens into the candidate grid, placing digits, removing candidates.
#include "rater/candidate_grid.h"

#include <algorithm>

#include "rater/bits.h"

namespace rater {
namespace {

constexpr int kPlaced = 1;
constexpr int kRejected = 0;

bool isCell(GridPos pos) {
    return pos >= 0 && pos < kCellCount;
}

}  // namespace

int loadGrid(CandidateGrid& grid, std::span<const std::uint8_t, kCellCount> givens) {
    grid.digits.fill(0);
    grid.candidates.fill(kAllDigits);
    for (GridPos pos = 0; pos < kCellCount; ++pos) {
        const int given = givens[pos];
        if (given == 0) continue;
        // digitBit is 0 for a value outside 1..9, so such a given is never a candidate.
        if ((grid.candidates[pos] & digitBit(given)) == 0) return kRejected;
        placeDigit(grid, pos, given);
    }
    return kPlaced;
}

void placeDigit(CandidateGrid& grid, GridPos pos, int d) {
    if (!isCell(pos) || !isDigit(d)) return;
    const GridTables& tables = gridTables();
    const int keep = ~digitBit(d);
    grid.digits[pos] = static_cast<std::uint8_t>(d);
    grid.candidates[pos] = 0;
    for (const std::uint8_t peer : tables.peerList[pos]) {
        grid.candidates[peer] = static_cast<DigitMask>(grid.candidates[peer] & keep);
    }
}

int eliminateCandidates(CandidateGrid& grid, GridPos pos, int mask) {
    if (!isCell(pos)) return kUnchanged;
    const int removed = grid.candidates[pos] & toDigitMask(mask);
    if (removed == 0) return kUnchanged;
    grid.candidates[pos] = static_cast<DigitMask>(grid.candidates[pos] & ~removed);
    return kChanged;
}

bool isFinished(const CandidateGrid& grid) {
    return std::none_of(grid.digits.begin(), grid.digits.end(), [](auto d) { return d == 0; });
}

}  // namespace rater
