// Fuzz target: arbitrary bytes as a grid for the exact solver.  Every answer
// is checked against the grid rules, against the same grid mirrored and with
// its digits renamed, and against its node budget.
#include <array>
#include <cstdint>

#include "engine/solver.h"
#include "fuzz_target.h"

namespace fuzz {

const char* const kTargetName = "exact_solver";

namespace {

using gridforge::countSolutions;
using gridforge::Grid;
using gridforge::kCellCount;
using gridforge::SolveResult;

// Enough for all but rare grids (the worst of many random sparse and
// contradictory ones took about 150,000 nodes), small enough that an input
// stays within libFuzzer's time limit on a busy machine.  An undecided answer
// is allowed: it is what the budget is for.
constexpr std::int64_t kNodeBudget = 100'000;
constexpr std::uint8_t kOutOfRange = 0xFF;

int rowOf(int cell) {
    return cell / 9;
}
int columnOf(int cell) {
    return cell % 9;
}
int boxOf(int cell) {
    return rowOf(cell) / 3 * 3 + columnOf(cell) / 3;
}

bool sharesAUnit(int a, int b) {
    return rowOf(a) == rowOf(b) || columnOf(a) == columnOf(b) || boxOf(a) == boxOf(b);
}

// No given outside 1..9 and no digit twice in a row, column or box.
bool givensAreConsistent(const Grid& grid) {
    for (int a = 0; a < kCellCount; ++a) {
        if (grid[a] > 9) return false;
        for (int b = a + 1; b < kCellCount; ++b) {
            if (grid[a] != 0 && grid[a] == grid[b] && sharesAUnit(a, b)) return false;
        }
    }
    return true;
}

bool isSolutionOf(const Grid& solution, const Grid& puzzle) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (solution[cell] < 1 || solution[cell] > 9) return false;
        if (puzzle[cell] != 0 && puzzle[cell] != solution[cell]) return false;
    }
    return givensAreConsistent(solution);
}

// The grid mirrored in its main diagonal, digit d renamed to d % 9 + 1: it
// has exactly as many solutions.
Grid transformed(const Grid& grid) {
    Grid out{};
    for (int cell = 0; cell < kCellCount; ++cell) {
        const std::uint8_t value = grid[cell];
        out[columnOf(cell) * 9 + rowOf(cell)] =
            value >= 1 && value <= 9 ? static_cast<std::uint8_t>(value % 9 + 1) : value;
    }
    return out;
}

}  // namespace

// Bytes 0..80 are the cells (0xFF a value outside 0..9, anything else taken
// modulo 10), byte 81 chooses the solution limit 1..4.
void runOneInput(std::span<const std::uint8_t> input) {
    if (input.size() < static_cast<std::size_t>(kCellCount)) return;
    Grid puzzle{};
    for (int cell = 0; cell < kCellCount; ++cell) {
        const std::uint8_t byte = input[static_cast<std::size_t>(cell)];
        puzzle[cell] = byte == kOutOfRange ? 10 : static_cast<std::uint8_t>(byte % 10);
    }
    const int limit =
        input.size() > static_cast<std::size_t>(kCellCount) ? 1 + input[kCellCount] % 4 : 2;

    const SolveResult result = countSolutions(puzzle, limit, kNodeBudget);
    FUZZ_EXPECT(result.nodes <= kNodeBudget);
    FUZZ_EXPECT(result.decided || result.nodes == kNodeBudget);
    FUZZ_EXPECT(result.solutions >= 0 && result.solutions <= limit);
    if (!givensAreConsistent(puzzle)) {
        FUZZ_EXPECT(result.solutions == 0 && result.nodes == 0);
        return;
    }
    if (result.solutions == 0) {
        FUZZ_EXPECT(result.first == Grid{});
    } else {
        FUZZ_EXPECT(isSolutionOf(result.first, puzzle));
        FUZZ_EXPECT(countSolutions(result.first, 2).solutions == 1);
    }
    const SolveResult mirrored = countSolutions(transformed(puzzle), limit, kNodeBudget);
    if (result.decided && mirrored.decided) FUZZ_EXPECT(mirrored.solutions == result.solutions);
}

}  // namespace fuzz
