// Bitboard solver: per digit, the cells where it may still go, propagated with
// band and stack permutation rules, row and cell singles, then depth-first search.
#include "engine/solver.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/band_words.h"

namespace gridforge {
namespace {

// For each digit a band is one band word (engine/band_words.h).  A "minirow"
// is the three cells of one row inside one box; minirow m of a band (m =
// row-in-band * 3 + box-in-band) is bits 3m..3m+2.
//
//   bits  0.. 8  row 0 of the band   minirows 0 1 2
//   bits  9..17  row 1               minirows 3 4 5
//   bits 18..26  row 2               minirows 6 7 8
//
// A placed digit keeps its own bit; it is the only bit left in its row, column
// and box for that digit, so "every row, column and box holds each digit at
// least once" stays the one consistency rule.
using namespace bands;
constexpr int kBoxWidth = 3;
constexpr int kPatterns = 512;

struct PatternTables {
    // A set of occupied minirows -> the union of the six "one minirow per row and
    // per box" patterns it contains; 0 when it contains none.  The same rule
    // serves a stack, with bands in place of rows and columns in place of boxes.
    std::array<std::uint16_t, kPatterns> permutationCover{};
    // A set of occupied minirows -> all cells of its permutationCover, in one
    // lookup for the band rule, which propagation runs more than anything else.
    std::array<std::uint32_t, kPatterns> permutationCells{};
    // 1 for the nine-bit values with exactly one bit set.
    std::array<std::uint8_t, kPatterns> singleBit{};
    // The number of bits set in a nine-bit value.
    std::array<std::uint8_t, kPatterns> bitCount{};
};

constexpr PatternTables makeTables() {
    PatternTables t;
    std::array<std::uint32_t, kPatterns> minirowCells{};  // a set of minirows -> their cells
    for (int bits = 0; bits < kPatterns; ++bits) {
        for (int m = 0; m < kLineCells; ++m) {
            if ((bits >> m & 1) != 0) minirowCells[bits] |= 7u << (3 * m);
        }
        t.singleBit[bits] = bits != 0 && (bits & (bits - 1)) == 0 ? 1 : 0;
        t.bitCount[bits] = static_cast<std::uint8_t>(std::popcount(static_cast<unsigned>(bits)));
    }
    constexpr int kOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                   {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (int occupied = 0; occupied < kPatterns; ++occupied) {
        for (const auto& order : kOrders) {
            const int pattern = 1 << order[0] | 1 << (3 + order[1]) | 1 << (6 + order[2]);
            if ((pattern & ~occupied) == 0) {
                t.permutationCover[occupied] |= static_cast<std::uint16_t>(pattern);
            }
        }
        t.permutationCells[occupied] = minirowCells[t.permutationCover[occupied]];
    }
    return t;
}

constexpr PatternTables kPatternTables = makeTables();

// The minirows of a band that hold any cell of the word.
constexpr std::uint32_t minirowsOf(std::uint32_t band) {
    return bands::kTables.groupsOf[band & kNineBits] |
           static_cast<std::uint32_t>(bands::kTables.groupsOf[band >> 9 & kNineBits]) << 3 |
           static_cast<std::uint32_t>(bands::kTables.groupsOf[band >> 18]) << 6;
}

// The cell words of every digit, band by band: [band][digit - 1].  The nine
// digits of a band lie side by side, so a placement updates them together.
using Words = std::array<std::array<std::uint32_t, kDigits>, kBands>;

struct State {
    Words cells;         // [band][digit - 1]
    BandCells unsolved;  // cells without a digit yet
};

// Which words of State::cells changed since the rules last ran on them:
// bit 16 * band + digit index, so that a shift and a mask find the word.
using Dirty = std::uint64_t;
constexpr int kDirtyBand = 16;
constexpr Dirty kAllWords =
    kNineBits | Dirty{kNineBits} << kDirtyBand | Dirty{kNineBits} << (2 * kDirtyBand);

constexpr Dirty wordBit(int d, int b) {
    return Dirty{1} << (kDirtyBand * b + d);
}

// Takes the cells from every digit's word of one band; returns the digits (bit
// = digit index) that held any of them.  Branch-free: which digits a cell
// still allows is unpredictable.
std::uint32_t takeCells(std::array<std::uint32_t, kDigits>& digits, std::uint32_t cells) {
    std::uint32_t held = 0;
    int d = 0;
// GRIDFORGE_SOLVER_NO_SIMD selects the portable loop alone, to check it on x86.
#if defined(__SSE2__) && !defined(GRIDFORGE_SOLVER_NO_SIMD)
    // Four digits at a time: a lane that holds none of the cells compares equal
    // to zero, and movemask gathers the lanes' top bits into four bits.
    const __m128i mask = _mm_set1_epi32(static_cast<int>(cells));
    for (; d + 4 <= kDigits; d += 4) {
        auto* four = reinterpret_cast<__m128i*>(digits.data() + d);
        const __m128i words = _mm_loadu_si128(four);
        const __m128i none = _mm_cmpeq_epi32(_mm_and_si128(words, mask), _mm_setzero_si128());
        held |= static_cast<std::uint32_t>(~_mm_movemask_ps(_mm_castsi128_ps(none)) & 0xF) << d;
        _mm_storeu_si128(four, _mm_andnot_si128(mask, words));
    }
#endif
    for (; d < kDigits; ++d) {
        held |= static_cast<std::uint32_t>((digits[d] & cells) != 0) << d;
        digits[d] &= ~cells;
    }
    return held;
}

// What the rules still have to look at.
struct Work {
    Dirty dirty = 0;              // words for the band rule and row singles
    std::uint32_t unstacked = 0;  // digits (bit = index) for the stack rule
    bool solved = false;          // a cell was solved: cell singles need another look
};

// Places digit index d (0..8) on the cells of band b in placed, no two of
// which share a row or box, and notes the words that changed.  The digit's
// own word needs the band rule again unless it is settled: placed in all three
// rows, with no open cell left (most placements end so).
// Always inlined: the call's register saves cost a tenth of its work, and
// propagation calls it more than anything else.
[[gnu::always_inline]] inline void place(State& s, int d, int b, std::uint32_t placed, Work& work) {
    const std::uint32_t peers = rowCells(rowsOf(placed)) | boxCells(boxesOf(placed));
    const std::uint32_t kept = (s.cells[b][d] & ~peers) | placed;
    // The digit itself held the cells too; its word is judged below.
    Dirty changed = Dirty{takeCells(s.cells[b], placed) & ~(1u << d)} << (kDirtyBand * b);
    const std::uint32_t columns = columnCells(columnsOf(placed));
    for (int other = 0; other < kBands; ++other) {
        changed |= static_cast<Dirty>((s.cells[other][d] & columns) != 0)
                   << (kDirtyBand * other + d);
        s.cells[other][d] &= ~columns;
    }
    s.cells[b][d] = kept;
    s.unsolved[b] &= ~placed;
    const bool settled = ((kept & s.unsolved[b]) | (rowsOf(kept) ^ 7u)) == 0;
    work.dirty |= changed | Dirty{!settled} << (kDirtyBand * b + d);
    work.unstacked |= 1u << d;
    work.solved = true;
}

// Band rule: inside a band a digit takes one minirow per row and per box.
bool applyBandRule(std::uint32_t& word) {
    word &= kPatternTables.permutationCells[minirowsOf(word)];
    return word != 0;
}

// Stack rule: inside a stack a digit takes one column per band and per box.
// words holds the digit's three bands.
bool applyStackRule(BandCells& words) {
    const BandCells columns = {columnsOf(words[0]), columnsOf(words[1]), columnsOf(words[2])};
    BandCells keep{};
    for (int stack = 0; stack < kBands; ++stack) {
        const int shift = kBoxWidth * stack;
        const std::uint32_t occupied = (columns[0] >> shift & 7) | (columns[1] >> shift & 7) << 3 |
                                       (columns[2] >> shift & 7) << 6;
        const std::uint32_t allowed = kPatternTables.permutationCover[occupied];
        if (allowed == 0) return false;
        for (int b = 0; b < kBands; ++b) keep[b] |= (allowed >> (3 * b) & 7) << shift;
    }
    for (int b = 0; b < kBands; ++b) words[b] &= keep[b] | keep[b] << 9 | keep[b] << 18;
    return true;
}

// Places the digit wherever a row of band b has one cell left for it, all at
// once.  Open cells only: a row where the digit is placed has no open
// candidate left.  Right after the band rule no two such cells share a box: each
// is its row's only minirow, and the rule gives every row a box of its own.
void placeRowSingles(State& s, int d, int b, Work& work) {
    const std::uint32_t open = s.cells[b][d] & s.unsolved[b];
    const std::uint32_t rows = kPatternTables.singleBit[open & kNineBits] |
                               kPatternTables.singleBit[open >> 9 & kNineBits] << 1 |
                               kPatternTables.singleBit[open >> 18] << 2;
    if (rows != 0) place(s, d, b, open & rowCells(rows), work);
}

// The stack rule for the digits in work.unstacked, which it empties; false on
// a contradiction.
bool applyStackRules(State& s, Work& work) {
    std::uint32_t unstacked = work.unstacked;
    work.unstacked = 0;
    for (; unstacked != 0; unstacked &= unstacked - 1) {
        const int d = std::countr_zero(unstacked);
        BandCells words = {s.cells[0][d], s.cells[1][d], s.cells[2][d]};
        if (!applyStackRule(words)) return false;
        for (int b = 0; b < kBands; ++b) {
            if (s.cells[b][d] != words[b]) work.dirty |= wordBit(d, b);
            s.cells[b][d] = words[b];
        }
    }
    return true;
}

// Places every cell left with one digit; false when a cell has none.
bool placeCellSingles(State& s, Work& work) {
    for (int b = 0; b < kBands; ++b) {
        std::uint32_t once = 0;
        std::uint32_t twice = 0;
        for (int d = 0; d < kDigits; ++d) {
            twice |= once & s.cells[b][d];
            once |= s.cells[b][d];
        }
        if ((s.unsolved[b] & ~once) != 0) return false;
        for (std::uint32_t singles = s.unsolved[b] & ~twice; singles != 0; singles &= singles - 1) {
            const int i = std::countr_zero(singles);
            // Gathered without a branch: which digit is left is unpredictable.
            std::uint32_t left = 0;
            for (int d = 0; d < kDigits; ++d) left |= (s.cells[b][d] >> i & 1) << d;
            if (left == 0) return false;  // an earlier single took its last digit
            place(s, std::countr_zero(left), b, 1u << i, work);
        }
    }
    return true;
}

// Runs the rules to a standstill.  The cheap rules come to rest before the
// stack rule runs for the digits that changed: running it after each change of
// a digit cost more than it saved (measured: about a fifth slower on generated
// and on hard puzzles).
bool propagate(State& s, Work work) {
    for (;;) {
        while (work.dirty != 0) {
            const int word = std::countr_zero(work.dirty);
            work.dirty &= work.dirty - 1;
            const int b = word / kDirtyBand;
            const int d = word % kDirtyBand;
            work.unstacked |= 1u << d;
            if (!applyBandRule(s.cells[b][d])) return false;
            placeRowSingles(s, d, b, work);
        }
        work.solved = false;
        if (!placeCellSingles(s, work)) return false;
        if (work.dirty != 0 || work.solved) continue;
        if (!applyStackRules(s, work)) return false;
        if (work.dirty == 0) return true;
    }
}

// One way to go on: place a digit in a cell.
struct Choice {
    int digit = 0;  // index 0..8
    int band = 0;
    int bit = 0;
};

// The alternatives of one branching point: the digits left in one cell, or
// the cells left for one digit in one row, column or box.  Exactly one of them
// holds in any solution.
struct Branch {
    std::array<Choice, kDigits> choices{};
    int count = kDigits + 1;
};

Branch cellBranch(const State& s, int b, int i) {
    Branch branch;
    branch.count = 0;
    for (int d = 0; d < kDigits; ++d) {  // branch-free: which digits remain is unpredictable
        branch.choices[branch.count] = {d, b, i};
        branch.count += static_cast<int>(s.cells[b][d] >> i & 1);
    }
    return branch;
}

// A cell with two digits left when there is one, else the first cell with the fewest.
Branch fewestDigitsCell(const State& s) {
    for (int b = 0; b < kBands; ++b) {
        std::uint32_t once = 0;
        std::uint32_t twice = 0;
        std::uint32_t thrice = 0;
        for (int d = 0; d < kDigits; ++d) {
            thrice |= twice & s.cells[b][d];
            twice |= once & s.cells[b][d];
            once |= s.cells[b][d];
        }
        const std::uint32_t pairs = s.unsolved[b] & twice & ~thrice;
        if (pairs != 0) return cellBranch(s, b, std::countr_zero(pairs));
    }
    Branch best;
    for (int b = 0; b < kBands; ++b) {
        for (std::uint32_t open = s.unsolved[b]; open != 0; open &= open - 1) {
            const Branch here = cellBranch(s, b, std::countr_zero(open));
            if (here.count < best.count) best = here;
        }
    }
    return best;
}

// The open cells of one digit in one unit.
using UnitCells = BandCells;

Branch digitBranch(int d, const UnitCells& cells) {
    Branch branch;
    branch.count = 0;
    for (int b = 0; b < kBands; ++b) {
        for (std::uint32_t bits = cells[b]; bits != 0; bits &= bits - 1) {
            branch.choices[branch.count++] = {d, b, std::countr_zero(bits)};
        }
    }
    return branch;
}

// The row, column or box in which some digit has the fewest open cells left.
Branch fewestCellsUnit(const State& s) {
    int bestDigit = 0;
    UnitCells bestCells{};
    int bestCount = kDigits + 1;
    const auto consider = [&](int d, const UnitCells& cells) {
        const int count =
            std::popcount(cells[0]) + std::popcount(cells[1]) + std::popcount(cells[2]);
        if (count == 0 || count >= bestCount) return false;
        bestDigit = d;
        bestCells = cells;
        bestCount = count;
        return count <= 2;  // propagation leaves no unit with one cell
    };
    for (int d = 0; d < kDigits; ++d) {
        UnitCells open{};
        for (int b = 0; b < kBands; ++b) open[b] = s.cells[b][d] & s.unsolved[b];
        for (int b = 0; b < kBands; ++b) {
            for (int k = 0; k < kBoxWidth; ++k) {
                UnitCells row{};
                row[b] = open[b] & kNineBits << (kLineCells * k);
                UnitCells box{};
                box[b] = open[b] & kBoxInBand << (kBoxWidth * k);
                if (consider(d, row) || consider(d, box)) return digitBranch(d, bestCells);
            }
        }
        for (int column = 0; column < kLineCells; ++column) {
            const std::uint32_t mask = kColumnInBand << column;
            if (consider(d, {open[0] & mask, open[1] & mask, open[2] & mask})) {
                return digitBranch(d, bestCells);
            }
        }
    }
    return digitBranch(bestDigit, bestCells);
}

// Where to branch.  Fewer alternatives make a smaller tree, and looking at
// units as well as cells finds the few places of a digit that a contradiction
// often hides behind.  Yet either way can lose itself in a tree that the
// other settles in a handful of nodes, so the search takes turns (solveFrom).
enum class Branching { CellsAndUnits, CellsOnly };

Branch chooseBranch(const State& s, Branching way) {
    const Branch byCell = fewestDigitsCell(s);
    if (byCell.count <= 2 || way == Branching::CellsOnly) return byCell;
    const Branch byUnit = fewestCellsUnit(s);
    return byUnit.count < byCell.count ? byUnit : byCell;
}

Grid solutionOf(const State& s) {
    Grid grid{};
    for (int d = 0; d < kDigits; ++d) {
        for (int b = 0; b < kBands; ++b) {
            for (std::uint32_t bits = s.cells[b][d]; bits != 0; bits &= bits - 1) {
                grid[kBandCells * b + std::countr_zero(bits)] = static_cast<std::uint8_t>(d + 1);
            }
        }
    }
    return grid;
}

struct Search {
    int limit = 1;
    const Grid* preferred = nullptr;  // digits to try first, cell by cell
    Branching way = Branching::CellsAndUnits;
    std::int64_t nodesLeft = 0;
    SolveResult result;

    // The index of the alternative to try first: the one that agrees with
    // preferred, else the first.
    int firstChoice(const Branch& branch) const {
        if (preferred == nullptr) return 0;
        for (int k = 0; k < branch.count; ++k) {
            const Choice& c = branch.choices[k];
            if ((*preferred)[kBandCells * c.band + c.bit] == c.digit + 1) return k;
        }
        return 0;
    }

    bool finished() const { return result.solutions >= limit || !result.decided; }

    // Explores s after placing next, or s as it is when next is null (the
    // start: no rule has run yet); s is the caller's copy to spend.
    void run(State& s, const Choice* next) {
        if (nodesLeft-- <= 0) {
            result.decided = false;
            return;
        }
        Work work{kAllWords, kNineBits};  // the start: no rule has run yet
        if (next != nullptr) {
            work = Work{};
            place(s, next->digit, next->band, 1u << next->bit, work);
        }
        if (!propagate(s, work)) return;
        if ((s.unsolved[0] | s.unsolved[1] | s.unsolved[2]) == 0) {
            if (result.solutions++ == 0) result.first = solutionOf(s);
            return;
        }
        Branch branch = chooseBranch(s, way);
        std::swap(branch.choices[0], branch.choices[firstChoice(branch)]);
        for (int k = 0; k < branch.count; ++k) {
            if (k + 1 == branch.count) {  // the last choice may use s itself
                run(s, &branch.choices[k]);
                return;
            }
            State copy = s;
            run(copy, &branch.choices[k]);
            if (finished()) return;
        }
    }
};

// What a digit's givens (band by band) reach: the cells they see - their rows,
// boxes and columns - and how many rows, columns and boxes those are.
struct Reach {
    BandCells seen{};
    int units = 0;
};

Reach reachOf(const BandCells& givens) {
    const std::uint32_t columns =
        columnsOf(givens[0]) | columnsOf(givens[1]) | columnsOf(givens[2]);
    Reach reach;
    reach.units = kPatternTables.bitCount[columns];
    for (int b = 0; b < kBands; ++b) {
        const std::uint32_t rows = rowsOf(givens[b]);
        const std::uint32_t boxes = boxesOf(givens[b]);
        reach.units += kPatternTables.bitCount[rows] + kPatternTables.bitCount[boxes];
        reach.seen[b] = rowCells(rows) | boxCells(boxes) | columnCells(columns);
    }
    return reach;
}

// A digit's word in the start: its givens, and the open cells its givens do
// not see.
std::uint32_t startWord(std::uint32_t unsolved, std::uint32_t seen, std::uint32_t givens) {
    return (unsolved & ~seen) | givens;
}

// The state with every given placed, built in one sweep rather than given by
// given; false when givens clash or lie outside 0..9.
bool loadPuzzle(const Grid& puzzle, State& s) {
    // The cells of each value, band by band; value 0 gathers the empty cells,
    // so the sweep takes no branch on whether a cell is given.
    std::array<BandCells, kDigits + 1> byValue{};
    for (int b = 0; b < kBands; ++b) {
        for (int i = 0; i < kBandCells; ++i) {
            const int value = puzzle[kBandCells * b + i];
            if (value > kDigits) return false;
            byValue[value][b] |= 1u << i;
        }
    }
    s.unsolved = byValue[0];
    // A digit's givens lie in as many rows, columns and boxes as there are of
    // them unless two share one; summed over the digits, no clash means every
    // given counted three times.
    const int givens = kCellCount - std::popcount(s.unsolved[0]) - std::popcount(s.unsolved[1]) -
                       std::popcount(s.unsolved[2]);
    int units = 0;
    for (int d = 0; d < kDigits; ++d) {
        const auto& cells = byValue[d + 1];
        const Reach reach = reachOf(cells);
        units += reach.units;
        for (int b = 0; b < kBands; ++b) {
            s.cells[b][d] = startWord(s.unsolved[b], reach.seen[b], cells[b]);
        }
    }
    return units == 3 * givens;
}

// The grid mirrored in its main diagonal: the same puzzle for the rules, but
// the search meets its cells in another order.
Grid transposed(const Grid& grid) {
    Grid out{};
    for (int cell = 0; cell < kCellCount; ++cell) {
        out[cell % kLineCells * kLineCells + cell / kLineCells] = grid[cell];
    }
    return out;
}

// One puzzle as the search starts on it, as given and mirrored.
struct Start {
    State state;
    const Grid* preferred = nullptr;
    bool mirrored = false;
};

// Takes the known digit of cell (0..80; any other value changes nothing) from
// the start's candidates, at the cell's place in the mirrored grid when the
// start is mirrored.
void avoidKnown(Start& start, const Grid* known, int cell) {
    if (known == nullptr || cell < 0 || cell >= kCellCount) return;
    const int value = (*known)[cell];
    const int at = start.mirrored ? cell % kLineCells * kLineCells + cell / kLineCells : cell;
    if (value >= 1 && value <= kDigits) {
        start.state.cells[at / kBandCells][value - 1] &= ~(1u << (at % kBandCells));
    }
}

// Builds the start of the puzzle (mirrored or not) with the known digit of
// cell taken away when cell is 0..80; false when givens clash.
bool makeStart(const Grid& puzzle, const Grid* known, int cell, bool mirrored, Start& start) {
    const Grid board = mirrored ? transposed(puzzle) : puzzle;
    if (!loadPuzzle(board, start.state)) return false;
    start.mirrored = mirrored;
    avoidKnown(start, known, cell);
    return true;
}

// Searches in turns, each way of branching on the grid as given and mirrored,
// every turn with twice the nodes of the last, until one finishes or the
// budget is spent.  Where to branch decides the size of the tree, and for any
// fixed choice some grids hide their contradiction from it for hundreds of
// thousands of nodes while another choice settles them in a few; taking turns
// keeps the cost within a small factor of the best of the four for every
// grid.  Most grids finish in the first turn, so the mirrored start is built
// only when the first search has not finished (building it took an eighth of
// the solver's time in generation).  loaded, when given, is the unmirrored
// start built already, without the known digit taken away; puzzleOf() gives
// the puzzle, asked for only when the start has to be built.
template <typename PuzzleOf>
SolveResult solveInTurns(const PuzzleOf& puzzleOf, int limit, const Grid* known, int cell,
                         std::int64_t nodeBudget, const State* loaded = nullptr) {
    constexpr std::int64_t kFirstTurn = 1024;
    std::array<Start, 2> starts;
    if (loaded != nullptr) {
        starts[0].state = *loaded;
        avoidKnown(starts[0], known, cell);
    } else if (!makeStart(puzzleOf(), known, cell, false, starts[0])) {
        return {};
    }
    starts[0].preferred = known;
    Grid knownMirrored{};
    bool mirrorBuilt = false;

    SolveResult best;
    std::int64_t spent = 0;
    for (std::int64_t turn = kFirstTurn;; turn = turn > INT64_MAX / 2 ? INT64_MAX : turn * 2) {
        for (std::size_t which = 0; which < starts.size(); ++which) {
            Start& start = starts[which];
            if (which == 1 && !mirrorBuilt) {
                makeStart(puzzleOf(), known, cell, true, start);
                if (known != nullptr) knownMirrored = transposed(*known);
                start.preferred = known != nullptr ? &knownMirrored : nullptr;
                mirrorBuilt = true;
            }
            for (const Branching way : {Branching::CellsAndUnits, Branching::CellsOnly}) {
                Search search;
                search.limit = limit < 1 ? 1 : limit;
                search.preferred = start.preferred;
                search.way = way;
                search.nodesLeft = std::min(turn, nodeBudget - spent);
                const std::int64_t allowed = search.nodesLeft;
                State s = start.state;
                search.run(s, nullptr);
                spent += allowed - std::max<std::int64_t>(search.nodesLeft, 0);
                if (start.mirrored && search.result.solutions > 0) {
                    search.result.first = transposed(search.result.first);
                }
                if (search.result.decided) {
                    search.result.nodes = spent;
                    return search.result;
                }
                // An unfinished turn's solutions are real, only maybe not all.
                if (search.result.solutions > best.solutions) best = search.result;
                if (spent >= nodeBudget) {
                    best.decided = false;
                    best.nodes = spent;
                    return best;
                }
            }
        }
    }
}

}  // namespace

SolveResult countSolutions(const Grid& puzzle, int limit, std::int64_t nodeBudget) {
    return solveInTurns([&puzzle]() -> const Grid& { return puzzle; }, limit, nullptr, -1,
                        nodeBudget);
}

KeptStart::KeptStart(const Grid& solution)
    : solution_(solution), staleDigits_((1u << kDigits) - 1) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        givens_[solution[cell] - 1][cell / kBandCells] |= 1u << (cell % kBandCells);
    }
}

void KeptStart::setGiven(int cell, bool given) {
    const int d = solution_[cell] - 1;
    const int b = cell / kBandCells;
    const std::uint32_t bit = 1u << (cell % kBandCells);
    givens_[d][b] = given ? givens_[d][b] | bit : givens_[d][b] & ~bit;
    unsolved_[b] = given ? unsolved_[b] & ~bit : unsolved_[b] | bit;
    staleDigits_ |= 1u << d;
}

Grid KeptStart::puzzle() const {
    Grid puzzle = solution_;
    for (int b = 0; b < kBands; ++b) {
        for (std::uint32_t open = unsolved_[b]; open != 0; open &= open - 1) {
            puzzle[kBandCells * b + std::countr_zero(open)] = 0;
        }
    }
    return puzzle;
}

const KeptStart::BandWords& KeptStart::seen() const {
    for (; staleDigits_ != 0; staleDigits_ &= staleDigits_ - 1) {
        const int d = std::countr_zero(staleDigits_);
        seen_[d] = reachOf(givens_[d]).seen;
    }
    return seen_;
}

SolveResult solveAvoiding(const KeptStart& start, int cell) {
    const auto& seen = start.seen();
    State state;
    state.unsolved = start.unsolved_;
    for (int d = 0; d < kDigits; ++d) {
        for (int b = 0; b < kBands; ++b) {
            state.cells[b][d] = startWord(state.unsolved[b], seen[d][b], start.givens_[d][b]);
        }
    }
    return solveInTurns([&start] { return start.puzzle(); }, 1, &start.solution(), cell,
                        kUnlimitedNodes, &state);
}

}  // namespace gridforge
