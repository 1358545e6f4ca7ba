// Exact solver throughput on whole puzzle sets: the committed grids without a
// solution or with many, and any public sets named on the command line
// (for example sudoku17.txt, top50k.txt, top95.txt, hard20.txt).
//   solver_bench [benchmark flags] [FILE...]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/solver.h"

namespace {

using gridforge::Grid;

// Lines of 81 characters, '1'..'9' a given and anything else an empty cell.
std::vector<Grid> readGrids(const std::string& path) {
    std::vector<Grid> grids;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() != gridforge::kCellCount) continue;
        Grid grid{};
        for (int cell = 0; cell < gridforge::kCellCount; ++cell) {
            const char c = line[static_cast<std::size_t>(cell)];
            grid[cell] = c >= '1' && c <= '9' ? static_cast<std::uint8_t>(c - '0') : 0;
        }
        grids.push_back(grid);
    }
    return grids;
}

// Searches every grid of the set for up to `limit` solutions: 2 decides
// uniqueness, as check and solve do; 1 stops at the first solution, the mode in
// which solvers are usually timed against each other.
void solveSet(benchmark::State& state, const std::vector<Grid>& grids, int limit) {
    std::int64_t nodes = 0;
    std::int64_t worst = 0;
    for (auto _ : state) {
        for (const Grid& grid : grids) {
            const auto result = gridforge::countSolutions(grid, limit);
            benchmark::DoNotOptimize(result.solutions);
            nodes += result.nodes;
            worst = std::max(worst, result.nodes);
        }
    }
    const auto solved = static_cast<double>(state.iterations() * grids.size());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(grids.size()));
    state.counters["nodes_per_grid"] = static_cast<double>(nodes) / solved;
    state.counters["worst_nodes"] = static_cast<double>(worst);
}

// Two benchmarks per set, NAME/unique and NAME/first.
void registerSet(const std::string& name, const std::string& path) {
    auto grids = readGrids(path);
    if (grids.empty()) return;
    for (const auto& [mode, limit] : {std::pair{"/unique", 2}, std::pair{"/first", 1}}) {
        const auto run = [grids, limit](benchmark::State& state) { solveSet(state, grids, limit); };
        benchmark::RegisterBenchmark((name + mode).c_str(), run)->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    registerSet("contradictory_and_open", SUDOKU_BENCH_SOLVER_GRIDS);
    for (int i = 1; i < argc; ++i) registerSet(argv[i], argv[i]);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
