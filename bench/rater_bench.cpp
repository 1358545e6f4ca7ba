// Rater throughput: rating a fixed puzzle set with the ladder, the fish and wing
// techniques scanning grids where they find nothing, and dealing solution grids.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "core/random_source.h"
#include "rater/candidate_grid.h"
#include "rater/ladder.h"
#include "rater/ladder_driver.h"
#include "rater/solution_filler.h"
#include "rater/techniques.h"

namespace {

using rater::CandidateGrid;
using Givens = std::array<std::uint8_t, rater::kCellCount>;

constexpr int kExpert = 4;  // the ladder's highest bound: every technique runs
constexpr std::uint64_t kSeed = 20240611;

std::string& puzzlePath() {
    static std::string path = SUDOKU_BENCH_PUZZLES;
    return path;
}

// Lines of 81 characters, '1'..'9' a given and anything else an empty cell;
// other lines are skipped.
std::vector<Givens> readPuzzles(const std::string& path) {
    std::vector<Givens> puzzles;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() != rater::kCellCount) continue;
        Givens givens{};
        for (int pos = 0; pos < rater::kCellCount; ++pos) {
            const char c = line[static_cast<std::size_t>(pos)];
            givens[pos] = c >= '1' && c <= '9' ? static_cast<std::uint8_t>(c - '0') : 0;
        }
        puzzles.push_back(givens);
    }
    return puzzles;
}

const std::vector<Givens>& puzzles() {
    static const std::vector<Givens> set = readPuzzles(puzzlePath());
    return set;
}

// Applies ladder steps until none is left; returns how many there were.
std::int64_t runLadder(CandidateGrid& grid) {
    thread_local std::vector<rater::TechniqueCode> steps;
    steps.clear();
    rater::runLadder(grid, kExpert, &steps);
    return static_cast<std::int64_t>(steps.size());
}

// The puzzles of the set that the ladder cannot finish, as it leaves them: on
// these every technique scans the whole grid and reports nothing.
const std::vector<CandidateGrid>& stuckGrids() {
    static const std::vector<CandidateGrid> grids = [] {
        std::vector<CandidateGrid> stuck;
        for (const Givens& givens : puzzles()) {
            CandidateGrid grid{};
            if (rater::loadGrid(grid, givens) == 0) continue;
            runLadder(grid);
            if (!rater::isFinished(grid)) stuck.push_back(grid);
        }
        return stuck;
    }();
    return grids;
}

void rateSet(benchmark::State& state) {
    const std::vector<Givens>& set = puzzles();
    if (set.empty()) {
        state.SkipWithError("no puzzles read");
        return;
    }
    CandidateGrid grid{};
    std::int64_t steps = 0;
    std::int64_t finished = 0;
    for (auto _ : state) {
        for (const Givens& givens : set) {
            rater::loadGrid(grid, givens);
            steps += runLadder(grid);
            finished += rater::isFinished(grid) ? 1 : 0;
        }
        benchmark::DoNotOptimize(grid);
    }
    const auto rated = static_cast<double>(state.iterations()) * static_cast<double>(set.size());
    state.counters["puzzles/s"] = benchmark::Counter(rated, benchmark::Counter::kIsRate);
    state.counters["steps/s"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["steps/puzzle"] = static_cast<double>(steps) / rated;
    state.counters["finished"] = static_cast<double>(finished) / rated;
}
BENCHMARK(rateSet)->Name("LadderRatesPuzzleSet")->Unit(benchmark::kMillisecond);

using Technique = int (*)(CandidateGrid&);

void scanStuckGrids(benchmark::State& state, Technique technique) {
    std::vector<CandidateGrid> grids = stuckGrids();
    if (grids.empty()) {
        state.SkipWithError("the ladder finished every puzzle");
        return;
    }
    std::int64_t calls = 0;
    for (auto _ : state) {
        for (CandidateGrid& grid : grids) benchmark::DoNotOptimize(technique(grid));
        calls += static_cast<std::int64_t>(grids.size());
    }
    state.counters["calls/s"] =
        benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate);
    state.counters["grids"] = static_cast<double>(grids.size());
}
BENCHMARK_CAPTURE(scanStuckGrids, XWing, [](CandidateGrid& g) { return rater::applyFish(g, 2); });
BENCHMARK_CAPTURE(scanStuckGrids, Swordfish,
                  [](CandidateGrid& g) { return rater::applyFish(g, 3); });
BENCHMARK_CAPTURE(scanStuckGrids, XYWing, rater::applyXYWing);
BENCHMARK_CAPTURE(scanStuckGrids, XYZWing, rater::applyXYZWing);

void fillSolutions(benchmark::State& state) {
    core::RandomSource random(kSeed);
    Givens grid{};
    rater::SolutionMasks masks{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(rater::fillNewSolution(grid, masks, random));
        benchmark::DoNotOptimize(grid);
    }
    state.counters["grids/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(fillSolutions)->Name("FillRandomSolution");

}  // namespace

// A first argument left over after the benchmark flags names another puzzle file.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc > 1) puzzlePath() = argv[1];
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
