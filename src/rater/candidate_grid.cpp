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

// A grid's record of empty searches; narrowBy also works on a copy of one.
using SearchMemory = decltype(CandidateGrid::searchedEmpty);

// Forgets every empty search that a change to cells of these units, taking
// candidates of these digits, could turn up something in.  Candidates only
// shrink, so what a search would clear elsewhere stays cleared; a search can
// only find something new where the pattern itself lies: in its unit (for
// pointing the box, for box-line the line), or in its digit for a fish.
void forgetSearchesAt(SearchMemory& searched, std::uint32_t units, int digits) {
    for (const Scan scan : {kHiddenSingleScan, kPointingScan, kBoxLineScan, kNakedPairScan,
                            kHiddenPairScan, kNakedTripleScan, kHiddenTripleScan}) {
        searched[scan] &= ~units;
    }
    for (const Scan scan : {kXWingScan, kSwordfishScan}) {
        searched[scan] &= ~static_cast<std::uint32_t>(digits);
    }
}

// The cells at which a grid and the result of narrowing differ: their units,
// and the candidates the grid has there that the result lacks.
struct Loss {
    std::uint32_t units = 0;
    int digits = 0;

    // taken: the candidates lost at pos; gainsDigit: a digit appears there.
    void note(const GridTables& tables, GridPos pos, int taken, bool gainsDigit) {
        if (taken == 0 && !gainsDigit) return;
        units |= tables.unitsOf[pos];
        digits |= taken;
    }
};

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
    forgetSearchesAt(grid.searchedEmpty, units, digitsTaken);
}

int eliminateCandidates(CandidateGrid& grid, GridPos pos, int mask) {
    if (!isCell(pos)) return kUnchanged;
    const int removed = grid.candidates[pos] & toDigitMask(mask);
    if (removed == 0) return kUnchanged;
    grid.candidates[pos] = static_cast<DigitMask>(grid.candidates[pos] & ~removed);
    forgetSearchesAt(grid.searchedEmpty, gridTables().unitsOf[pos], removed);
    return kChanged;
}

void narrowBy(CandidateGrid& grid, const CandidateGrid& other) {
    const GridTables& tables = gridTables();
    Loss lostByGrid;   // where the result differs from grid
    Loss lostByOther;  // where the result differs from other
    for (GridPos pos = 0; pos < kCellCount; ++pos) {
        const int mine = grid.candidates[pos];
        const int theirs = other.candidates[pos];
        // A placed digit leaves no candidates, so a digit placed in one grid
        // only is also a loss of every candidate the other has there.
        const bool digitsDiffer = grid.digits[pos] != other.digits[pos];
        lostByGrid.note(tables, pos, mine & ~theirs, digitsDiffer && grid.digits[pos] == 0);
        lostByOther.note(tables, pos, theirs & ~mine, digitsDiffer && other.digits[pos] == 0);
        grid.digits[pos] |= other.digits[pos];
        grid.candidates[pos] = static_cast<DigitMask>(mine & theirs);
    }
    // A search found empty in either grid is empty in the result too where the
    // result is as that grid was.
    SearchMemory theirSearches = other.searchedEmpty;
    forgetSearchesAt(theirSearches, lostByOther.units, lostByOther.digits);
    forgetSearchesAt(grid.searchedEmpty, lostByGrid.units, lostByGrid.digits);
    for (std::size_t scan = 0; scan < theirSearches.size(); ++scan) {
        grid.searchedEmpty[scan] |= theirSearches[scan];
    }
}

bool isFinished(const CandidateGrid& grid) {
    return std::none_of(grid.digits.begin(), grid.digits.end(), [](auto d) { return d == 0; });
}

}  // namespace rater
