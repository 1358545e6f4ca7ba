// Digging minimal puzzles and settling them on a level.  Most removals are
// decided by a cheap single check, the rest by the exact solver; levels are
// probed by continuing the ladder from where it stopped instead of restarting.
#include "engine/digger.h"

#include <algorithm>
#include <span>
#include <vector>

#include "core/level.h"
#include "core/random_source.h"
#include "engine/solver.h"
#include "engine/unavoidable_sets.h"
#include "rater/bit_set.h"
#include "rater/candidate_grid.h"
#include "rater/grid_tables.h"
#include "rater/ladder.h"
#include "rater/ladder_driver.h"
#include "rater/solution_filler.h"

namespace gridforge {
namespace {

constexpr int kCentre = kCellCount / 2;
// How many times a solution grid is dug, each time in a fresh random order,
// before a candidate gives up on it.  Filling a grid and finding its
// unavoidable sets cost about a fifth as much as digging it, so digging again
// is cheaper than drawing a new grid: against one dig a grid, Hard generation
// took 8 % fewer instructions and about an eighth less time, with the same
// spread of hardest techniques (5000 puzzles); five digs saved no more.
constexpr int kDigsPerSolution = 4;
constexpr auto kAllDigits = static_cast<std::uint16_t>(rater::kAllDigits);
constexpr std::uint16_t kAllPositions = 511;

constexpr int mirrorOf(int cell) {
    return kCellCount - 1 - cell;
}

// The cells taken away or given back together: one, or a cell and its mirror.
struct CellGroup {
    int first = 0;
    int second = -1;  // -1 for a single cell
};

CellGroup groupOf(int cell, bool symmetric) {
    return {cell, symmetric && cell != kCentre ? mirrorOf(cell) : -1};
}

template <typename T>
void shuffle(std::vector<T>& items, core::RandomSource& random) {
    for (std::size_t i = items.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(random.below(static_cast<std::int64_t>(i)));
        std::swap(items[i - 1], items[j]);
    }
}

// The puzzle being dug, with the digits each row, column and box still holds
// and the givens each small unavoidable set of the solution still holds.
class DigBoard {
  public:
    explicit DigBoard(const Grid& solution)
        : tables_(rater::gridTables()),
          solution_(solution),
          puzzle_(solution),
          unavoidable_(solution) {
        rowUsed_.fill(kAllDigits);
        columnUsed_.fill(kAllDigits);
        boxUsed_.fill(kAllDigits);
        for (auto* with : {&rowsWith_, &columnsWith_, &boxesWith_}) with->fill(kAllPositions);
    }

    const Grid& puzzle() const { return puzzle_.puzzle(); }
    const DugPuzzle& dugPuzzle() const { return puzzle_; }

    void clear(int cell) {
        setGiven(cell, false);
        unavoidable_.clear(cell);
    }
    void restore(int cell) {
        setGiven(cell, true);
        unavoidable_.restore(cell);
    }

    // Whether the empty cell leaves an unavoidable set without givens: the
    // puzzle then has a second solution.
    bool emptiesASet(int cell) const { return unavoidable_.leftOpen(cell); }

    // Whether the solution digit of the empty cell follows from the givens by a
    // naked single (no other digit fits) or a hidden single (no other empty
    // cell of one of its units can take it).  The units are looked at as bit
    // sets, without a branch per cell: which cells can take a digit is
    // unforeseeable, and a loop over them mispredicted often.
    bool isForced(int cell) const {
        const int digit = solution_[cell];
        if (candidates(cell) == 1u << digit) return true;
        const int row = tables_.rowOf[cell];
        const int column = tables_.columnOf[cell];
        const int band = row / kBoxSide;
        const int stack = column / kBoxSide;
        const int rows = rowsWith_[digit];
        const int columns = columnsWith_[digit];
        const int boxes = boxesWith_[digit];
        // The other empty cells of each unit that no given of the digit sees.
        const int inRow =
            emptyAt_[row] & ~columns & ~spreadThree(boxes >> (kBoxSide * band)) & ~(1 << column);
        const int boxesOfStack = (boxes >> stack & 1) | (boxes >> (stack + kBoxSide) & 1) << 1 |
                                 (boxes >> (stack + 2 * kBoxSide) & 1) << 2;
        const int inColumn = emptyAt_[rater::kFirstColumnUnit + column] & ~rows &
                             ~spreadThree(boxesOfStack) & ~(1 << row);
        const int inBox = emptyAt_[rater::kFirstBoxUnit + tables_.boxOf[cell]] &
                          ~spreadThree(rows >> (kBoxSide * band)) &
                          ~everyThird(columns >> (kBoxSide * stack)) &
                          ~(1 << positionInBox(row, column));
        return inRow == 0 || inColumn == 0 || inBox == 0;
    }

  private:
    static constexpr int kBoxSide = rater::kBoxSide;

    // Where a cell stands in its box, in unit order (read row by row).
    static int positionInBox(int row, int column) {
        return row % kBoxSide * kBoxSide + column % kBoxSide;
    }

    // Three groups of three positions: bit i of the low three bits of groups
    // stands for positions 3i..3i+2 (the columns of a box along a row, the
    // rows of a box down a column, the cells of a row inside a box).
    static int spreadThree(int groups) {
        return (groups & 1) * 07 | (groups >> 1 & 1) * 070 | (groups >> 2 & 1) * 0700;
    }
    // Bit j of the low three bits stands for positions j, j + 3 and j + 6: the
    // cells of a column inside a box.
    static int everyThird(int columns) { return (columns & 7) * 0111; }

    std::uint16_t candidates(int cell) const {
        const int used = rowUsed_[tables_.rowOf[cell]] | columnUsed_[tables_.columnOf[cell]] |
                         boxUsed_[tables_.boxOf[cell]];
        return static_cast<std::uint16_t>(~used & kAllDigits);
    }

    void setGiven(int cell, bool given) {
        const int digit = solution_[cell];
        const int row = tables_.rowOf[cell];
        const int column = tables_.columnOf[cell];
        const int box = tables_.boxOf[cell];
        const auto put = [given](std::uint16_t& mask, int bit) {
            mask = static_cast<std::uint16_t>(given ? mask | 1u << bit : mask & ~(1u << bit));
        };
        put(rowUsed_[row], digit);
        put(columnUsed_[column], digit);
        put(boxUsed_[box], digit);
        put(rowsWith_[digit], row);
        put(columnsWith_[digit], column);
        put(boxesWith_[digit], box);
        // An empty cell is the opposite of a given one.
        const auto take = [given](std::uint16_t& mask, int bit) {
            mask = static_cast<std::uint16_t>(given ? mask & ~(1u << bit) : mask | 1u << bit);
        };
        take(emptyAt_[row], column);
        take(emptyAt_[rater::kFirstColumnUnit + column], row);
        take(emptyAt_[rater::kFirstBoxUnit + box], positionInBox(row, column));
        puzzle_.setGiven(cell, given);
    }

    const rater::GridTables& tables_;
    const Grid& solution_;
    DugPuzzle puzzle_;
    // The givens both ways round: the digits of each unit (for the naked
    // single) and the units of each digit (for the hidden single), each read
    // in one load where its test needs it.
    std::array<std::uint16_t, 9> rowUsed_{};
    std::array<std::uint16_t, 9> columnUsed_{};
    std::array<std::uint16_t, 9> boxUsed_{};
    // For each digit, the rows, columns and boxes where it is given.
    std::array<std::uint16_t, 10> rowsWith_{};
    std::array<std::uint16_t, 10> columnsWith_{};
    std::array<std::uint16_t, 10> boxesWith_{};
    // For each unit, the positions of its empty cells, in unit order.
    std::array<std::uint16_t, rater::kUnitCount> emptyAt_{};
    UnavoidableSets unavoidable_;
};

// Whether the removed cells come back through singles alone, one after the
// other: then the puzzle without them is still unique.
bool comesBackBySingles(DigBoard& board, const CellGroup& group) {
    if (group.second < 0) return board.isForced(group.first);
    for (const auto& [a, b] :
         {std::pair{group.first, group.second}, std::pair{group.second, group.first}}) {
        if (!board.isForced(a)) continue;
        board.restore(a);
        const bool forced = board.isForced(b);
        board.clear(a);
        if (forced) return true;
    }
    return false;
}

// Keeping the cells where each second solution found differs from the
// solution, as further unavoidable sets for the rest of the grid's digs, saved
// about 5 % of the search's instructions but under 0.4 % of Hard's in all: such
// a set still holds the given whose removal found it, so it serves only the
// tidying pass and later digs.
bool staysUnique(const DigBoard& board, const CellGroup& group) {
    // Nearly half the removals that fail empty an unavoidable set: no search.
    if (board.emptiesASet(group.first) || (group.second >= 0 && board.emptiesASet(group.second)))
        return false;
    // Any other solution differs from this one in a removed cell.
    const DugPuzzle& puzzle = board.dugPuzzle();
    if (solveAvoiding(puzzle, group.first).solutions != 0) return false;
    return group.second < 0 || solveAvoiding(puzzle, group.second).solutions == 0;
}

// Takes the group away when the puzzle stays unique and, for a level above
// core::kUnrated, the ladder bounded by that level still solves it.  A ladder
// that solves the puzzle has proved it unique, but letting the ladder alone
// decide cost Hard 6 % more instructions: the search finds a second solution
// within a few nodes, where the ladder only gives up after its hardest rung.
void tryRemoval(DigBoard& board, const CellGroup& group, core::Level level) {
    board.clear(group.first);
    if (group.second >= 0) board.clear(group.second);
    // Cells that come back through singles change neither uniqueness nor level.
    if (comesBackBySingles(board, group)) return;
    if (staysUnique(board, group) &&
        (level == core::kUnrated || rater::rateGivens(board.puzzle(), level).solved())) {
        return;
    }
    board.restore(group.first);
    if (group.second >= 0) board.restore(group.second);
}

// Tries once to take away every given group of puzzle, in random order;
// fullBoard is the board of the puzzle's solution with every cell given.
// Removals only ever make a puzzle harder or ambiguous, so after one pass no
// group could still go: from the full solution this digs a minimal puzzle.
Grid removeWhatIsNotNeeded(const Grid& puzzle, const DigBoard& fullBoard, bool symmetric,
                           core::Level level, core::RandomSource& random) {
    DigBoard board = fullBoard;
    std::vector<CellGroup> order;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (puzzle[cell] == 0) {
            board.clear(cell);
        } else if (!symmetric || cell <= mirrorOf(cell)) {
            order.push_back(groupOf(cell, symmetric));
        }
    }
    shuffle(order, random);
    for (const CellGroup& group : order) tryRemoval(board, group, level);
    return board.puzzle();
}

// Where the ladder bounded by `level` stops, from a grid or after more digits.
// The ladder's techniques only narrow the grid, and an elimination stays valid
// as the grid narrows, so carrying on from its end state with extra digits
// reaches the end of a fresh run with those digits given (no difference was
// seen on 8000 puzzles at any level).  The record's rating still runs afresh,
// so a difference could only cost a candidate, never mislabel one.
struct LadderProbe {
    core::Level level = core::kEasy;
    rater::CandidateGrid grid{};

    // Runs the ladder until it is stuck, or until willFinish says that the
    // grid reached so far is bound to finish; returns whether it stopped for
    // that.
    template <typename WillFinish>
    bool settleUnless(WillFinish willFinish) {
        while (rater::findNextStep(grid, level) != 0) {
            if (willFinish(grid)) return true;
        }
        return false;
    }
    void settle() {
        settleUnless([](const rater::CandidateGrid&) { return false; });
    }
    void place(const CellGroup& group, const Grid& solution) {
        rater::placeDigit(grid, group.first, solution[group.first]);
        if (group.second >= 0) rater::placeDigit(grid, group.second, solution[group.second]);
    }
    // Adds what the other probe found (digits placed, candidates ruled out).
    // Both hold only the solution's digits, so where both placed one it is the
    // same; settling the union ends where this probe's ladder would with the
    // other's givens added, with less work left.
    void takeFrom(const LadderProbe& other) { rater::narrowBy(grid, other.grid); }
};

LadderProbe probeFrom(const Grid& puzzle, core::Level level) {
    LadderProbe probe{level, {}};
    rater::loadGrid(probe.grid, puzzle);
    probe.settle();
    return probe;
}

// Tracks a puzzle whose ladder at the target level is stuck while the ladder
// one level lower must stay stuck too (for Easy there is no lower ladder).
class LevelSettler {
  public:
    // The target ladder carries on from where the lower one stopped.
    LevelSettler(const Grid& puzzle, const Grid& solution, core::Level level)
        : solution_(solution),
          puzzle_(puzzle),
          below_(probeFrom(puzzle, level > core::kEasy ? level - 1 : core::kEasy)),
          atLevel_{level, below_.grid},
          hasLevelBelow_(level > core::kEasy) {
        atLevel_.settle();
    }

    const Grid& puzzle() const { return puzzle_; }
    bool solvedAtLevel() const { return rater::isFinished(atLevel_.grid); }
    bool solvedBelow() const { return hasLevelBelow_ && rater::isFinished(below_.grid); }

    // The groups the target ladder left open, in random order.
    std::vector<CellGroup> openGroups(bool symmetric, core::RandomSource& random) const {
        std::vector<CellGroup> groups;
        for (int cell = 0; cell < kCellCount; ++cell) {
            const bool open = atLevel_.grid.digits[cell] == 0;
            if (open && (!symmetric || cell <= mirrorOf(cell))) {
                groups.push_back(groupOf(cell, symmetric));
            }
        }
        shuffle(groups, random);
        return groups;
    }

    // Gives back the group that puts the target ladder furthest ahead of the
    // lower one, which stays stuck: the most candidates that the target ladder
    // rules out and the lower one leaves open.  False when every open group
    // would let the lower ladder finish.  A group that does so once does so
    // for good (more givens only help a ladder), so it leaves `groups`.  A
    // group that leaves the target ladder stuck rules out, for this round,
    // every cell that ladder filled on the way: giving one of those tells it
    // no more.
    bool giveBackBest(std::vector<CellGroup>& groups) {
        std::array<bool, kCellCount> ruledOut{};
        std::optional<std::pair<LadderProbe, LadderProbe>> best;
        std::size_t bestIndex = 0;
        int bestLead = 0;
        std::erase_if(groups, [&](const CellGroup& group) { return filledAtLevel(group); });
        for (std::size_t i = 0; i < groups.size();) {
            const CellGroup& group = groups[i];
            if (ruledOut[group.first] && (group.second < 0 || ruledOut[group.second])) {
                ++i;
                continue;
            }
            LadderProbe below = below_;
            if (hasLevelBelow_ && finishesBelow(below, group)) {
                groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            LadderProbe atLevel = atLevel_;
            if (hasLevelBelow_) {
                atLevel.takeFrom(below);
            } else {
                atLevel.place(group, solution_);
            }
            atLevel.settle();
            const int open = openCandidates(atLevel.grid);
            if (open == 0) {
                commit(group, atLevel, below);
                return true;
            }
            for (int cell = 0; cell < kCellCount; ++cell) {
                if (atLevel.grid.digits[cell] != 0) ruledOut[cell] = true;
            }
            // Without a lower ladder the lead is just the fewest open.
            const int lead = (hasLevelBelow_ ? openCandidates(below.grid) : 0) - open;
            if (!best || lead > bestLead) {
                best.emplace(atLevel, below);
                bestIndex = i;
                bestLead = lead;
            }
            ++i;
        }
        if (!best) return false;
        commit(groups[bestIndex], best->first, best->second);
        return true;
    }

  private:
    // Whether the lower ladder finishes with the group given; below is left
    // where it stopped.  Most groups make it finish (seven in ten probes), and
    // a run that fills a group already known to do so will finish too, so it
    // stops right there: the ladder from a fuller grid ends at least as far.
    bool finishesBelow(LadderProbe& below, const CellGroup& group) {
        below.place(group, solution_);
        const bool willFinish = below.settleUnless(
            [this](const rater::CandidateGrid& grid) { return fillsAFinisher(grid); });
        if (!willFinish && !rater::isFinished(below.grid)) return false;
        finishers_.push_back(group);
        return true;
    }

    bool fillsAFinisher(const rater::CandidateGrid& grid) const {
        return std::any_of(finishers_.begin(), finishers_.end(), [&](const CellGroup& group) {
            return grid.digits[group.first] != 0 &&
                   (group.second < 0 || grid.digits[group.second] != 0);
        });
    }

    bool filledAtLevel(const CellGroup& group) const {
        return atLevel_.grid.digits[group.first] != 0;
    }

    // The candidates still open over the whole grid: 0 once it is finished.
    static int openCandidates(const rater::CandidateGrid& grid) {
        int open = 0;
        for (const auto mask : grid.candidates) open += rater::countBits(mask);
        return open;
    }

    void commit(const CellGroup& group, const LadderProbe& atLevel, const LadderProbe& below) {
        puzzle_[group.first] = solution_[group.first];
        if (group.second >= 0) puzzle_[group.second] = solution_[group.second];
        atLevel_ = atLevel;
        below_ = below;
    }

    const Grid& solution_;
    Grid puzzle_;
    LadderProbe below_;
    LadderProbe atLevel_;
    bool hasLevelBelow_;
    // Groups that make the lower ladder finish, with the givens so far or fewer.
    std::vector<CellGroup> finishers_;
};

// The minimal puzzle itself when it has the level; else the minimal puzzle plus
// the groups given back, best first, until it lands there; none when the level
// cannot be reached that way.  A puzzle lands once the target ladder finishes
// while the lower one is still stuck, so each given goes where the target
// ladder gains most on the lower one.  Taking instead the group that merely
// takes the target ladder furthest often brings the lower ladder so close to
// finishing that every further given lets it: Hard generation then took
// about 30 % more time (1000 puzzles, five seeds).
std::optional<Grid> settleOnLevel(const Grid& minimal, const Grid& solution,
                                  const DigOptions& options, core::RandomSource& random) {
    LevelSettler settler(minimal, solution, options.level);
    if (settler.solvedAtLevel()) {
        if (settler.solvedBelow()) return std::nullopt;
        return settler.puzzle();
    }
    auto groups = settler.openGroups(options.symmetric, random);
    while (settler.giveBackBest(groups)) {
        if (settler.solvedAtLevel()) return settler.puzzle();
    }
    return std::nullopt;
}

library::PuzzleRecord makeRecord(const Grid& puzzle, const Grid& solution, int hardest) {
    library::PuzzleRecord record;
    record.givens = puzzle;
    record.solution = solution;
    record.givenCount = static_cast<std::uint8_t>(
        std::count_if(puzzle.begin(), puzzle.end(), [](auto d) { return d != 0; }));
    record.hardestTechnique = static_cast<std::uint8_t>(hardest);
    return record;
}

Grid randomSolution(core::RandomSource& random) {
    Grid solution{};
    rater::SolutionMasks masks{};
    rater::fillNewSolution(std::span<std::uint8_t, kCellCount>(solution), masks, random);
    return solution;
}

// One dig of the solution in a fresh random order, settled on the level: the
// record, or none when the puzzle did not land there.
std::optional<library::PuzzleRecord> digOnLevel(const Grid& solution, const DigBoard& fullBoard,
                                                const DigOptions& options,
                                                core::RandomSource& random) {
    const Grid minimal =
        removeWhatIsNotNeeded(solution, fullBoard, options.symmetric, core::kUnrated, random);
    const auto settled = settleOnLevel(minimal, solution, options, random);
    if (!settled) return std::nullopt;
    // The givens put back may have made others unnecessary.
    const Grid puzzle =
        removeWhatIsNotNeeded(*settled, fullBoard, options.symmetric, options.level, random);
    // The level was found by continued ladder runs; the record carries a fresh
    // full-ladder rating, and the solver confirms uniqueness independently.
    const rater::LadderResult rating = rater::rateGivens(puzzle, core::kExpert);
    const int hardest = rating.hardest;
    if (!rating.solved() || hardest <= 0 || rater::levelForTechnique(hardest) != options.level)
        return std::nullopt;
    const SolveResult check = countSolutions(puzzle, 2);
    if (check.solutions != 1 || check.first != solution) return std::nullopt;
    return makeRecord(puzzle, solution, hardest);
}

}  // namespace

std::optional<library::PuzzleRecord> makeCandidate(std::uint64_t seed, const DigOptions& options) {
    core::RandomSource random(seed);
    const Grid solution = randomSolution(random);
    // Every dig starts from a copy of this board: the grid's unavoidable sets
    // are found once.
    const DigBoard fullBoard(solution);
    if (options.level == core::kUnrated) {
        return makeRecord(
            removeWhatIsNotNeeded(solution, fullBoard, options.symmetric, core::kUnrated, random),
            solution, 0);
    }
    for (int dig = 0; dig < kDigsPerSolution; ++dig) {
        if (auto record = digOnLevel(solution, fullBoard, options, random)) return record;
    }
    return std::nullopt;
}

}  // namespace gridforge
