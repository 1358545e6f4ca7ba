// The rater's working grid: placed digits and the candidates still open in
// every cell, with the three primitive operations every technique builds on.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "rater/grid_tables.h"

namespace rater {

// The searches whose empty results a grid remembers.  Each is keyed by what
// its technique scans one at a time: the unit (UnitIndex) where the pattern
// lies - for pointing a box, for box-line a line - or for a fish its digit.
enum Scan : int {
    kHiddenSingleScan,
    kPointingScan,
    kBoxLineScan,
    kNakedPairScan,
    kHiddenPairScan,
    kNakedTripleScan,
    kHiddenTripleScan,
    kXWingScan,
    kSwordfishScan,
    kScanCount,
};

// A search the grid does not remember: subsets and fish of sizes the ladder
// does not use.
inline constexpr Scan kUnremembered = kScanCount;

// The scan of a subset or fish search of this size: the ladder uses pairs and
// triples (X-Wing and Swordfish), any other size is kUnremembered.
constexpr Scan scanOfSize(int size, Scan ofTwo, Scan ofThree) {
    if (size == 2) return ofTwo;
    return size == 3 ? ofThree : kUnremembered;
}

// digits[pos]: placed digit 1..9, 0 = empty.  candidates[pos]: DigitMask of the
// digits still possible there (bit d = digit d), 0 once a digit is placed.
// After loadGrid and any placeDigit / eliminateCandidates: a placed digit is
// absent from the candidates of its 20 peers, and candidates only ever shrink.
// Each thread owns its own grid; value-initialise it ({}) before use.
//
// searchedEmpty[scan] bit k: that scan found nothing at key k, and nothing it
// reads there has changed since, so the technique may pass the key by.  A
// ladder goes back to the singles after every step and climbs again, and most
// keys are as they were: remembering this took about a tenth off generating
// Hard puzzles.  loadGrid, placeDigit, eliminateCandidates and narrowBy keep
// it; code that writes digits or candidates itself must call forgetSearches.
struct CandidateGrid {
    std::array<std::uint8_t, kCellCount> digits;
    std::array<DigitMask, kCellCount> candidates;
    std::array<std::uint32_t, kScanCount> searchedEmpty;
};

// Keys of a scan searched without result and unchanged since; none for
// kUnremembered.
inline std::uint32_t keysSearchedEmpty(const CandidateGrid& grid, Scan scan) {
    return scan == kUnremembered ? 0 : grid.searchedEmpty[scan];
}
// The keys of allKeys a scan still has to search, to be walked as a set: about
// half the keys are skipped, so a test of each key in turn is a branch the
// processor cannot foresee.
inline int keysToSearch(const CandidateGrid& grid, Scan scan, std::uint32_t allKeys) {
    return static_cast<int>(allKeys & ~keysSearchedEmpty(grid, scan));
}
inline void markSearchedEmpty(CandidateGrid& grid, Scan scan, int key) {
    if (scan != kUnremembered) grid.searchedEmpty[scan] |= std::uint32_t{1} << key;
}
// Forgets every search: for a grid whose digits or candidates were written
// directly.
inline void forgetSearches(CandidateGrid& grid) {
    grid.searchedEmpty.fill(0);
}

// What a technique or an elimination reports: whether it changed the grid.
inline constexpr int kChanged = 1;
inline constexpr int kUnchanged = 0;

// Resets the grid (every cell empty, candidates 1022) and places the givens
// (81 digits in GridPos order, 0 = empty) in ascending order.  Returns 1 when
// all were placed, 0 at the first given that is not a candidate of its cell -
// a repeat in a row, column or box, or a value outside 0..9 - leaving the
// placements made before it.
int loadGrid(CandidateGrid& grid, std::span<const std::uint8_t, kCellCount> givens);

// Places d at pos and removes d from the candidates of the 20 peers.  Does not
// check that d is a candidate of pos.  A pos outside 0..80 or a d outside 1..9
// changes nothing.
void placeDigit(CandidateGrid& grid, GridPos pos, int d);

// Removes the digits of mask from the candidates of pos.  Returns 1 when at
// least one was a candidate (the grid changed), else 0 with nothing changed.
// Bits outside the nine digit bits are ignored; a pos outside 0..80 gives 0.
int eliminateCandidates(CandidateGrid& grid, GridPos pos, int mask);

// Adds what other found to grid: its placed digits and its eliminations, and
// its empty searches where the result is as other was.  Both must be grids of
// the same puzzle worked on by sound techniques, so that where both placed a
// digit it is the same one.
void narrowBy(CandidateGrid& grid, const CandidateGrid& other);

// Whether every cell holds a digit.
bool isFinished(const CandidateGrid& grid);

}  // namespace rater
