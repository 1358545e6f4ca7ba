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

// Forgets every empty search that a change to cells of these units, taking
// candidates of these digits, could turn up something in.  Candidates only
// shrink, so what a search would clear elsewhere stays cleared; a search can
// only find something new where the pattern itself lies: in its unit (for
// pointing the box, for box-line the line), or in its digit for a fish.
void forgetSearchesAt(CandidateGrid& grid, std::uint32_t units, int digits) {
    for (const Scan scan : {kHiddenSingleScan, kPointingScan, kBoxLineScan, kNakedPairScan,
                            kHiddenPairScan, kNakedTripleScan, kHiddenTripleScan}) {
        grid.searchedEmpty[scan] &= ~units;
    }
    for (const Scan scan : {kXWingScan, kSwordfishScan}) {
        grid.searchedEmpty[scan] &= ~static_cast<std::uint32_t>(digits);
    }
}

}  // namespace

int loadGrid(CandidateGrid& grid, std::span<const std::uint8_t, kCellCount> givens) {
    grid.digits.fill(0);
    grid.candidates.fill(kAllDigits);
    forgetSearches(grid);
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
    const int digitsTaken = grid.candidates[pos] | digitBit(d);
    std::uint32_t units = tables.unitsOf[pos];
    grid.digits[pos] = static_cast<std::uint8_t>(d);
    grid.candidates[pos] = 0;
    for (const std::uint8_t peer : tables.peerList[pos]) {
        // Without a branch: whether a peer held d is a coin toss.
        const auto held = static_cast<std::uint32_t>(grid.candidates[peer] >> d & 1);
        units |= tables.unitsOf[peer] & (0u - held);
        grid.candidates[peer] = static_cast<DigitMask>(grid.candidates[peer] & keep);
    }
    forgetSearchesAt(grid, units, digitsTaken);
}

int eliminateCandidates(CandidateGrid& grid, GridPos pos, int mask) {
    if (!isCell(pos)) return kUnchanged;
    const int removed = grid.candidates[pos] & toDigitMask(mask);
    if (removed == 0) return kUnchanged;
    grid.candidates[pos] = static_cast<DigitMask>(grid.candidates[pos] & ~removed);
    forgetSearchesAt(grid, gridTables().unitsOf[pos], removed);
    return kChanged;
}

void narrowBy(CandidateGrid& grid, const CandidateGrid& other) {
    const GridTables& tables = gridTables();
    std::uint32_t units = 0;
    int digitsTaken = 0;
    for (GridPos pos = 0; pos < kCellCount; ++pos) {
        const int taken = grid.candidates[pos] & ~other.candidates[pos];
        if (taken == 0 && grid.digits[pos] == other.digits[pos]) continue;
        units |= tables.unitsOf[pos];
        digitsTaken |= taken;
        grid.digits[pos] |= other.digits[pos];
        grid.candidates[pos] = static_cast<DigitMask>(grid.candidates[pos] & ~taken);
    }
    forgetSearchesAt(grid, units, digitsTaken);
}

bool isFinished(const CandidateGrid& grid) {
    return std::none_of(grid.digits.begin(), grid.digits.end(), [](auto d) { return d == 0; });
}

}  // namespace rater
