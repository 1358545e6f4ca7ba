// Digging minimal puzzles and settling them on a level.  Most removals are
// decided by a cheap single check, the rest by the exact solver; levels are
// probed by continuing the ladder from where it stopped instead of restarting.
#include "engine/digger.h"

#include <algorithm>
#include <span>
#include <vector>

#include "core/level.h"
#include "core/random_source.h"
#include "engine/dug_puzzle.h"
#include "engine/solver.h"
#include "rater/bit_set.h"
#include "rater/candidate_grid.h"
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

// Whether the removed cells come back through singles alone, one after the
// other: then the puzzle without them is still unique.
bool comesBackBySingles(DugPuzzle& dug, const CellGroup& group) {
    if (group.second < 0) return dug.isForced(group.first);
    for (const auto& [a, b] :
         {std::pair{group.first, group.second}, std::pair{group.second, group.first}}) {
        if (!dug.isForced(a)) continue;
        dug.restore(a);
        const bool forced = dug.isForced(b);
        dug.clear(a);
        if (forced) return true;
    }
    return false;
}

// Whether a removed cell leaves an unavoidable set without givens: then the
// puzzle is not unique, decided without a search (nearly half the removals
// that fail).
bool emptiesASet(const DugPuzzle& dug, const CellGroup& group) {
    return dug.emptiesASet(group.first) || (group.second >= 0 && dug.emptiesASet(group.second));
}

// Keeping the cells where each second solution found differs from the
// solution, as further unavoidable sets for the rest of the grid's digs, saved
// about 5 % of the search's instructions but under 0.4 % of Hard's in all: such
// a set still holds the given whose removal found it, so it serves only the
// tidying pass and later digs.
bool staysUnique(const DugPuzzle& dug, const CellGroup& group) {
    if (emptiesASet(dug, group)) return false;
    // Any other solution differs from this one in a removed cell.
    if (dug.hasAnotherDigitAt(group.first)) return false;
    return group.second < 0 || !dug.hasAnotherDigitAt(group.second);
}

// Whether the puzzle, with the group taken away, is unique and, for a level
// above core::kUnrated, still solved by the ladder bounded by that level.  A
// ladder that solves the puzzle has proved it unique.  Easy's ladder, the
// singles, decides alone: the singles fill costs less than a search.  For the
// other levels letting the ladder alone decide cost Hard 6 % more
// instructions: the search finds a second solution within a few nodes, where
// the ladder only gives up after its hardest rung.
bool keepsLevel(const DugPuzzle& dug, const CellGroup& group, core::Level level) {
    if (level == core::kEasy) return !emptiesASet(dug, group) && dug.fillsBySingles();
    return staysUnique(dug, group) &&
           (level == core::kUnrated || rater::rateGivens(dug.puzzle(), level).solved());
}

// Takes the group away when the puzzle keeps its level.
void tryRemoval(DugPuzzle& dug, const CellGroup& group, core::Level level) {
    dug.clear(group.first);
    if (group.second >= 0) dug.clear(group.second);
    // Cells that come back through singles change neither uniqueness nor level.
    if (comesBackBySingles(dug, group) || keepsLevel(dug, group, level)) return;
    dug.restore(group.first);
    if (group.second >= 0) dug.restore(group.second);
}

// Tries once to take away every given group of puzzle, in random order;
// fullPuzzle is the puzzle's solution with every cell given; returns the puzzle dug.
// Removals only ever make a puzzle harder or ambiguous, so after one pass no
// group could still go: from the full solution this digs a minimal puzzle.
DugPuzzle removeWhatIsNotNeeded(const Grid& puzzle, const DugPuzzle& fullPuzzle, bool symmetric,
                                core::Level level, core::RandomSource& random) {
    DugPuzzle dug = fullPuzzle;
    std::vector<CellGroup> order;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (puzzle[cell] == 0) {
            dug.clear(cell);
        } else if (!symmetric || cell <= mirrorOf(cell)) {
            order.push_back(groupOf(cell, symmetric));
        }
    }
    shuffle(order, random);
    for (const CellGroup& group : order) tryRemoval(dug, group, level);
    return dug;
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

// The record of the puzzle when a fresh full-ladder rating puts it on the
// level and the solver confirms its solution as the only one; else none.
std::optional<library::PuzzleRecord> recordOnLevel(const Grid& puzzle, const Grid& solution,
                                                   core::Level level) {
    const rater::LadderResult rating = rater::rateGivens(puzzle, core::kExpert);
    const int hardest = rating.hardest;
    if (!rating.solved() || hardest <= 0 || rater::levelForTechnique(hardest) != level)
        return std::nullopt;
    const SolveResult check = countSolutions(puzzle, 2);
    if (check.solutions != 1 || check.first != solution) return std::nullopt;
    return makeRecord(puzzle, solution, hardest);
}

// One dig of the solution in a fresh random order, settled on the level: the
// record, or none when the puzzle did not land there.
//
// Easy is dug straight from the full solution, every removal kept while the
// singles still fill the grid: the result is a puzzle whose every given is
// needed, without a single search, and it is Easy unless no hidden single was
// needed at all (fewer than 2 in 100).  Against digging a minimal puzzle and
// giving digits back, Easy took about half the time, with the same spread of
// hardest techniques and a quarter of a given more on average (5000 puzzles).
std::optional<library::PuzzleRecord> digOnLevel(const Grid& solution, const DugPuzzle& fullPuzzle,
                                                const DigOptions& options,
                                                core::RandomSource& random) {
    if (options.level == core::kEasy) {
        return recordOnLevel(
            removeWhatIsNotNeeded(solution, fullPuzzle, options.symmetric, core::kEasy, random)
                .puzzle(),
            solution, core::kEasy);
    }
    const DugPuzzle minimal =
        removeWhatIsNotNeeded(solution, fullPuzzle, options.symmetric, core::kUnrated, random);
    // A minimal puzzle that singles fill is Easy, below every level settled
    // here, and no given can be taken away: turned down at once, where the
    // settler would first run the lower ladder over it.  Two in five Hard digs
    // end so.
    if (minimal.fillsBySingles()) return std::nullopt;
    const auto settled = settleOnLevel(minimal.puzzle(), solution, options, random);
    if (!settled) return std::nullopt;
    // The givens put back may have made others unnecessary.
    const Grid puzzle =
        removeWhatIsNotNeeded(*settled, fullPuzzle, options.symmetric, options.level, random)
            .puzzle();
    // The level was found by continued ladder runs; the record carries a fresh
    // full-ladder rating, and the solver confirms uniqueness independently.
    return recordOnLevel(puzzle, solution, options.level);
}

}  // namespace

std::optional<library::PuzzleRecord> makeCandidate(std::uint64_t seed, const DigOptions& options) {
    core::RandomSource random(seed);
    const Grid solution = randomSolution(random);
    // Every dig starts from a copy of this puzzle: the grid's unavoidable sets
    // are found once.
    const DugPuzzle fullPuzzle(solution);
    if (options.level == core::kUnrated) {
        return makeRecord(
            removeWhatIsNotNeeded(solution, fullPuzzle, options.symmetric, core::kUnrated, random)
                .puzzle(),
            solution, 0);
    }
    for (int dig = 0; dig < kDigsPerSolution; ++dig) {
        if (auto record = digOnLevel(solution, fullPuzzle, options, random)) return record;
    }
    return std::nullopt;
}

}  // namespace gridforge
