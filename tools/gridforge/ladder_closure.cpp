// Bulk application of the rater's techniques.  The ladder applies one pattern
// at a time, easiest first, and starts again after each; a technique's
// eliminations stay valid as the grid narrows, so applying every pattern found
// in one pass and repeating until nothing changes reaches the same end state.
// Subsets and fish are only looked for once the singles are exhausted, so
// only cells with 2..n candidates, digits with 2..n places and base lines with
// 2..n places can take part, which keeps the searches short.
#include "ladder_closure.h"

#include <bit>

#include "rater/grid_tables.h"

namespace gridforge {
namespace {

// Keeps a digit and a mask of candidates for each cell and narrows them as far as the chosen level
// allows. The constructor, add and raiseLevel change the state and then call settle, which runs
// the techniques from cheap to costly. Each technique reports whether it changed anything, and any
// change sends settle back to the singles. Digits are only ever added and candidates only removed,
// so the loop must end.
constexpr int kEasy = 1;
constexpr int kMedium = 2;
constexpr int kHard = 3;
constexpr int kExpert = 4;
constexpr int kNine = 9;
// Bits 1 to 9 set, 2 + 4 + ... + 512; bit 0 is unused so that digit d is simply bit d.
constexpr std::uint16_t kAllDigits = 1022;

constexpr int bitsOf(unsigned mask) { return std::popcount(mask); }
constexpr int digitBit(int d) { return 1 << d; }

const rater::GridTables& tables() { return rater::gridTables(); }

// The set bits of a mask, lowest first: digits of a digit mask, lines of a line set.
template <typename F>
void forEachBit(unsigned mask, F&& f) {
    // Clearing the lowest set bit moves on to the next: 20 yields 2, becomes 16, then yields 4.
    // The mask is a copy, so f may change the candidates it came from.
    for (; mask != 0; mask &= mask - 1) f(std::countr_zero(mask));
}

}  // namespace

// All cells must hold the full mask before the first place, as each given strikes its digit from
// its peers.
LadderClosure::LadderClosure(const Grid& givens, int level) : level_(level) {
    candidates_.fill(kAllDigits);
    for (int cell = 0; cell < kCells; ++cell) {
        if (givens[cell] != 0) place(cell, givens[cell]);
    }
    settle();
}

// A cell that is already filled keeps its digit, whatever digit is passed.
void LadderClosure::add(int cell, int digit) {
    if (digits_[cell] == 0) place(cell, digit);
    settle();
}

// Nothing is undone, so a lower level would leave earlier eliminations in force.
void LadderClosure::raiseLevel(int level) {
    level_ = level;
    settle();
}

bool LadderClosure::finished() const {
    for (const auto d : digits_) {
        if (d == 0) return false;
    }
    return true;
}

void LadderClosure::place(int cell, int digit) {
    digits_[cell] = static_cast<std::uint8_t>(digit);
    // An empty mask keeps filled cells out of every pattern, so the techniques need not skip them
    // separately.
    candidates_[cell] = 0;
    const auto keep = static_cast<std::uint16_t>(~digitBit(digit));
    for (const int peer : tables().peerList[cell]) candidates_[peer] &= keep;
}

// Returns whether a candidate really went. The callers' progress, and with it the end of settle,
// depends on that: reporting a change that did not happen would loop for ever.
bool LadderClosure::eliminate(int cell, int mask) {
    if ((candidates_[cell] & mask) == 0) return false;
    candidates_[cell] = static_cast<std::uint16_t>(candidates_[cell] & ~mask);
    return true;
}

void LadderClosure::settle() {
    for (;;) {
        while (placeSingles()) {
        }
        // The || stops at the first technique that changes something, so the costlier ones run
        // only when the cheaper ones found nothing.
        if (level_ >= kMedium &&
            (applyPointingAndBoxLine() || applyNakedSubsets(2) || applyHiddenSubsets(2))) {
            continue;
        }
        if (level_ >= kHard && (applyNakedSubsets(3) || applyHiddenSubsets(3) || applyFish(2) ||
                                applyFish(3))) {
            continue;
        }
        if (level_ >= kExpert && (applyXYWings() || applyXYZWings())) continue;
        return;
    }
}

// Fills cells with one candidate left, then digits with one place left in a unit. Each placement
// updates the peers at once, so later cells in the same pass already profit from it.
bool LadderClosure::placeSingles() {
    bool progress = false;
    for (int cell = 0; cell < kCells; ++cell) {
        if (digits_[cell] == 0 && bitsOf(candidates_[cell]) == 1) {
            place(cell, std::countr_zero(candidates_[cell]));
            progress = true;
        }
    }
    for (const auto& unit : tables().unitCells) {
        unsigned once = 0;
        unsigned twice = 0;
        for (const int cell : unit) {
            // Must come before once is updated, or every digit would count as seen twice. Cells
            // with masks 6 and 12 give once = 14 and twice = 4, which leaves 10: digits 1 and 3
            // have a single place.
            twice |= once & candidates_[cell];
            once |= candidates_[cell];
        }
        forEachBit(once & ~twice, [&](int d) {
            for (const int cell : unit) {
                // The cell is searched again because the masks record only that there is one
                // place, not where.
                if ((candidates_[cell] & digitBit(d)) != 0) {
                    place(cell, d);
                    progress = true;
                    break;
                }
            }
        });
    }
    return progress;
}

bool LadderClosure::applyPointingAndBoxLine() {
    const auto& t = tables();
    bool progress = false;
    // Pointing: a digit confined to one row or column of a box.
    for (int box = 0; box < kNine; ++box) {
        const auto& cells = t.unitCells[rater::kFirstBoxUnit + box];
        for (int d = 1; d <= kNine; ++d) {
            unsigned rows = 0;
            unsigned columns = 0;
            for (const int cell : cells) {
                if ((candidates_[cell] & digitBit(d)) != 0) {
                    rows |= 1u << t.rowOf[cell];
                    columns |= 1u << t.columnOf[cell];
                }
            }
            // All places of the digit in this box lie in one row, so the row's digit must be in
            // the box and the rest of the row loses it. A digit with no place left gives 0 bits
            // and is passed over.
            if (bitsOf(rows) == 1) {
                for (const int cell : t.unitCells[std::countr_zero(rows)]) {
                    if (t.boxOf[cell] != box) progress |= eliminate(cell, digitBit(d));
                }
            }
            if (bitsOf(columns) == 1) {
                for (const int cell : t.unitCells[rater::kFirstColumnUnit + std::countr_zero(columns)]) {
                    if (t.boxOf[cell] != box) progress |= eliminate(cell, digitBit(d));
                }
            }
        }
    }
    // Box-line: a digit of a row or column confined to one box.
    for (int line = 0; line < rater::kFirstBoxUnit; ++line) {
        for (int d = 1; d <= kNine; ++d) {
            unsigned boxes = 0;
            for (const int cell : t.unitCells[line]) {
                if ((candidates_[cell] & digitBit(d)) != 0) boxes |= 1u << t.boxOf[cell];
            }
            if (bitsOf(boxes) != 1) continue;
            for (const int cell : t.unitCells[rater::kFirstBoxUnit + std::countr_zero(boxes)]) {
                // Units are ordered rows, columns, boxes, so a line index from kFirstColumnUnit on
                // means a column and needs the offset taken off.
                const bool onLine = line < rater::kFirstColumnUnit
                                        ? t.rowOf[cell] == line
                                        : t.columnOf[cell] == line - rater::kFirstColumnUnit;
                if (!onLine) progress |= eliminate(cell, digitBit(d));
            }
        }
    }
    return progress;
}

// Looks in each unit for 2 or 3 cells that together hold just as many digits; those digits are
// used up there and leave the other cells. For example, two cells with mask 144 hold 4 and 7
// between them.
bool LadderClosure::applyNakedSubsets(int size) {
    bool progress = false;
    for (const auto& unit : tables().unitCells) {
        int members[kNine];
        int count = 0;
        for (int k = 0; k < kNine; ++k) {
            const int n = bitsOf(candidates_[unit[k]]);
            // Members are positions within the unit, not cell numbers, so they can be used as bits
            // in a position mask.
            if (digits_[unit[k]] == 0 && n >= 2 && n <= size) members[count++] = k;
        }
        auto strip = [&](unsigned positions, unsigned digits) {
            for (int k = 0; k < kNine; ++k) {
                if ((positions >> k & 1) == 0) progress |= eliminate(unit[k], static_cast<int>(digits));
            }
        };
        for (int i = 0; i < count; ++i) {
            for (int j = i + 1; j < count; ++j) {
                // Masks are read afresh and may have shrunk since members was filled. The
                // conclusion still holds, as two cells limited to two digits use both up.
                const unsigned pair = candidates_[unit[members[i]]] | candidates_[unit[members[j]]];
                const unsigned pairPositions = 1u << members[i] | 1u << members[j];
                if (size == 2) {
                    if (bitsOf(pair) == 2) strip(pairPositions, pair);
                    continue;
                }
                for (int k = j + 1; k < count; ++k) {
                    const unsigned triple = pair | candidates_[unit[members[k]]];
                    // Each cell may hold only part of the triple: {1,2}, {2,3} and {1,3} together
                    // give mask 14, three digits.
                    if (bitsOf(triple) == 3) strip(pairPositions | 1u << members[k], triple);
                }
            }
        }
    }
    return progress;
}

// The mirror image of the naked subsets: 2 or 3 digits that share just as many places in a unit
// fill them, so those cells lose every other candidate.
bool LadderClosure::applyHiddenSubsets(int size) {
    bool progress = false;
    for (const auto& unit : tables().unitCells) {
        // Indexed by digit, so entry 0 stays unused. A placed digit has no places left and drops
        // out below.
        std::array<unsigned, kNine + 1> places{};
        for (int k = 0; k < kNine; ++k) {
            forEachBit(candidates_[unit[k]], [&](int d) { places[d] |= 1u << k; });
        }
        int members[kNine];
        int count = 0;
        for (int d = 1; d <= kNine; ++d) {
            if (bitsOf(places[d]) >= 2 && bitsOf(places[d]) <= size) members[count++] = d;
        }
        auto keepOnly = [&](unsigned positions, int digits) {
            for (int k = 0; k < kNine; ++k) {
                if ((positions >> k & 1) != 0) progress |= eliminate(unit[k], ~digits & kAllDigits);
            }
        };
        for (int i = 0; i < count; ++i) {
            for (int j = i + 1; j < count; ++j) {
                const unsigned pair = places[members[i]] | places[members[j]];
                const int pairDigits = digitBit(members[i]) | digitBit(members[j]);
                if (size == 2) {
                    // If digits 2 and 5 both have places 17, that is positions 0 and 4, those two
                    // cells keep only mask 36. The places are taken once per unit; later
                    // eliminations only shrink them, so the conclusion stays valid.
                    if (bitsOf(pair) == 2) keepOnly(pair, pairDigits);
                    continue;
                }
                for (int k = j + 1; k < count; ++k) {
                    const unsigned triple = pair | places[members[k]];
                    if (bitsOf(triple) == 3) keepOnly(triple, pairDigits | digitBit(members[k]));
                }
            }
        }
    }
    return progress;
}

// When a digit's places in 2 or 3 parallel lines fall on just as many crossing lines, those lines
// get the digit from the base lines, and their other cells lose it.
bool LadderClosure::applyFish(int size) {
    const auto& t = tables();
    bool progress = false;
    for (int d = 1; d <= kNine; ++d) {
        for (const int firstBase : {0, rater::kFirstColumnUnit}) {  // rows, then columns as base lines
            const int firstCover = firstBase == 0 ? rater::kFirstColumnUnit : 0;
            std::array<unsigned, kNine> places{};
            int members[kNine];
            int count = 0;
            for (int line = 0; line < kNine; ++line) {
                for (int k = 0; k < kNine; ++k) {
                    if ((candidates_[t.unitCells[firstBase + line][k]] & digitBit(d)) != 0) {
                        // Relies on the cell order of the units: the k-th cell of a row lies in
                        // column k, and the k-th cell of a column in row k. Thus a bit here names
                        // a cover line, and k in clearCover a base line.
                        places[line] |= 1u << k;
                    }
                }
                if (bitsOf(places[line]) >= 2 && bitsOf(places[line]) <= size) members[count++] = line;
            }
            auto clearCover = [&](unsigned baseLines, unsigned cover) {
                forEachBit(cover, [&](int coverLine) {
                    for (int k = 0; k < kNine; ++k) {
                        if ((baseLines >> k & 1) == 0) {
                            progress |= eliminate(t.unitCells[firstCover + coverLine][k], digitBit(d));
                        }
                    }
                });
            };
            for (int i = 0; i < count; ++i) {
                for (int j = i + 1; j < count; ++j) {
                    const unsigned pair = places[members[i]] | places[members[j]];
                    const unsigned pairLines = 1u << members[i] | 1u << members[j];
                    if (size == 2) {
                        // If rows 1 and 5 both have places 132, columns 2 and 7 are the cover and
                        // lose the digit in the other seven rows.
                        if (bitsOf(pair) == 2) clearCover(pairLines, pair);
                        continue;
                    }
                    for (int k = j + 1; k < count; ++k) {
                        const unsigned triple = pair | places[members[k]];
                        if (bitsOf(triple) == 3) clearCover(pairLines | 1u << members[k], triple);
                    }
                }
            }
        }
    }
    return progress;
}

// Three cells with two candidates each: whichever digit the pivot takes, one of the two wings
// becomes z, so no cell that sees both wings can be z.
bool LadderClosure::applyXYWings() {
    const auto& t = tables();
    bool progress = false;
    for (int pivot = 0; pivot < kCells; ++pivot) {
        const unsigned pm = candidates_[pivot];
        if (bitsOf(pm) != 2) continue;
        for (const int a : t.peerList[pivot]) {
            const unsigned am = candidates_[a];
            if (bitsOf(am) != 2 || am == pm || bitsOf(am & pm) != 1) continue;
            const unsigned z = am & ~pm;
            // With pivot {1,2} and first wing {1,3}, z is 3 and the second wing must be {2,3}:
            // masks 6 and 10 give 8 and 4, together 12.
            const unsigned wanted = z | (pm & ~am);
            for (const int b : t.peerList[pivot]) {
                if (candidates_[b] != wanted) continue;
                for (const int c : t.peerList[a]) {
                    if (c != b && t.peerMatrix[b][c] != 0) progress |= eliminate(c, static_cast<int>(z));
                }
            }
        }
    }
    return progress;
}

// Here the pivot holds z too, so one of the three cells is z. Only cells that see the pivot and
// both wings lose it, hence the search among the pivot's peers.
bool LadderClosure::applyXYZWings() {
    const auto& t = tables();
    bool progress = false;
    for (int pivot = 0; pivot < kCells; ++pivot) {
        const unsigned pm = candidates_[pivot];
        if (bitsOf(pm) != 3) continue;
        const auto& peers = t.peerList[pivot];
        for (int i = 0; i < rater::kPeerCount; ++i) {
            const unsigned am = candidates_[peers[i]];
            if (bitsOf(am) != 2 || (am & ~pm) != 0) continue;
            for (int j = i + 1; j < rater::kPeerCount; ++j) {
                const unsigned bm = candidates_[peers[j]];
                // The wings must cover all three pivot digits between them, which leaves exactly
                // one shared: {1,3} and {2,3} under {1,2,3} give masks 10 & 12 = 8, digit 3.
                if (bitsOf(bm) != 2 || (bm & ~pm) != 0 || (am | bm) != pm) continue;
                const int z = static_cast<int>(am & bm);
                for (const int c : t.peerList[pivot]) {
                    if (c != peers[i] && c != peers[j] && t.peerMatrix[peers[i]][c] != 0 &&
                        t.peerMatrix[peers[j]][c] != 0) {
                        progress |= eliminate(c, z);
                    }
                }
            }
        }
    }
    return progress;
}

}  // namespace gridforge
