// XY-Wing and XYZ-Wing: a pivot cell and two pincers among its peers that
// force a digit z into one of the pincers (or the pivot), so cells seeing all
// of them lose z.
#include "rater/bit_set.h"
#include "rater/bits.h"
#include "rater/techniques.h"

namespace rater {
namespace {

constexpr int kPairSize = 2;
constexpr int kTripleSize = 3;

// The digit bits of a cell's candidates; any stray bit outside them is dropped.
int candidateBits(const CandidateGrid& grid, GridPos pos) {
    return grid.candidates[pos] & kAllDigits;
}

// Removes z from every cell that sees both pincers.  The peers of a are in
// ascending order and exclude a, and peerMatrix[b][b] is 0, so this visits
// exactly the cells c other than a and b that see both, in ascending order.
int clearSeenByPincers(CandidateGrid& grid, const GridTables& tables, GridPos a, GridPos b, int z) {
    int changed = kUnchanged;
    for (const std::uint8_t c : tables.peerList[a]) {
        if (tables.peerMatrix[b][c] != 0) changed |= eliminateCandidates(grid, c, z);
    }
    return changed;
}

// Pivot {x, y}, pincer a {x, z}, pincer b {y, z}: whichever of x and y the
// pivot holds, one pincer holds z.
int applyXYWingAt(CandidateGrid& grid, const GridTables& tables, GridPos pivot, int pivotBits) {
    for (const std::uint8_t a : tables.peerList[pivot]) {
        const int aBits = candidateBits(grid, a);
        if (countBits(aBits) != kPairSize || aBits == pivotBits ||
            countBits(aBits & pivotBits) != 1) {
            continue;
        }
        const int z = aBits & ~pivotBits;
        const int wantedB = z | (pivotBits & ~aBits);
        for (const std::uint8_t b : tables.peerList[pivot]) {
            if (candidateBits(grid, b) != wantedB) continue;
            if (clearSeenByPincers(grid, tables, a, b, z) == kChanged) return kChanged;
        }
    }
    return kUnchanged;
}

// Removes z from every cell other than the three that sees pivot, a and b.
// The pivot's peers are ascending and exclude the pivot, and the zero diagonal
// of peerMatrix excludes a and b.
int clearSeenByAllThree(CandidateGrid& grid, const GridTables& tables, GridPos pivot, GridPos a,
                        GridPos b, int z) {
    int changed = kUnchanged;
    for (const std::uint8_t c : tables.peerList[pivot]) {
        if (tables.peerMatrix[a][c] != 0 && tables.peerMatrix[b][c] != 0) {
            changed |= eliminateCandidates(grid, c, z);
        }
    }
    return changed;
}

bool isPincerOf(int pincerBits, int pivotBits) {
    return countBits(pincerBits) == kPairSize && (pincerBits & ~pivotBits) == 0;
}

// Pivot {x, y, z}, pincers {x, z} and {y, z}: z is in one of the three.  Each
// pair of pincers is tried once, b after a in the pivot's peer list.
int applyXYZWingAt(CandidateGrid& grid, const GridTables& tables, GridPos pivot, int pivotBits) {
    const auto& peers = tables.peerList[pivot];
    for (int i = 0; i < kPeerCount; ++i) {
        const int aBits = candidateBits(grid, peers[i]);
        if (!isPincerOf(aBits, pivotBits)) continue;
        for (int j = i + 1; j < kPeerCount; ++j) {
            const int bBits = candidateBits(grid, peers[j]);
            if (!isPincerOf(bBits, pivotBits) || (aBits | bBits) != pivotBits) continue;
            if (clearSeenByAllThree(grid, tables, pivot, peers[i], peers[j], aBits & bBits) ==
                kChanged) {
                return kChanged;
            }
        }
    }
    return kUnchanged;
}

}  // namespace

int applyXYWing(CandidateGrid& grid) {
    const GridTables& tables = gridTables();
    for (GridPos pivot = 0; pivot < kCellCount; ++pivot) {
        const int pivotBits = candidateBits(grid, pivot);
        if (countBits(pivotBits) != kPairSize) continue;
        if (applyXYWingAt(grid, tables, pivot, pivotBits) == kChanged) return kChanged;
    }
    return kUnchanged;
}

int applyXYZWing(CandidateGrid& grid) {
    const GridTables& tables = gridTables();
    for (GridPos pivot = 0; pivot < kCellCount; ++pivot) {
        const int pivotBits = candidateBits(grid, pivot);
        if (countBits(pivotBits) != kTripleSize) continue;
        if (applyXYZWingAt(grid, tables, pivot, pivotBits) == kChanged) return kChanged;
    }
    return kUnchanged;
}

}  // namespace rater
