// Finding a solution grid's two-digit swaps by joining, for each pair of
// digits, the two cells of every unit that hold them.
#include "digit_swaps.h"

#include <numeric>

#include "rater/grid_tables.h"

namespace gridforge {
namespace {

constexpr int kDigits = 9;
// A digit pair's eighteen cells: its first digit's in rows 0..8, then its
// second digit's.
constexpr int kPairCells = 2 * kDigits;

// Cells of a digit pair joined into groups; a group is named by its root.
class PairGroups {
  public:
    PairGroups() { std::iota(parent_.begin(), parent_.end(), 0); }

    int root(int node) {
        while (parent_[node] != node) node = parent_[node] = parent_[parent_[node]];
        return node;
    }
    void join(int a, int b) { parent_[root(a)] = root(b); }

  private:
    std::array<int, kPairCells> parent_{};
};

}  // namespace

// Swapping digits a and b inside a group keeps one a and one b in every unit,
// because a unit's a-cell and b-cell always fall in the same group.  So each
// group is a swap, and none smaller exists for that pair.
DigitSwaps::DigitSwaps(const Grid& solution) {
    const auto& tables = rater::gridTables();
    // cellOf[unit][d - 1]: where digit d stands in the unit.
    std::array<std::array<std::uint8_t, kDigits>, rater::kUnitCount> cellOf{};
    for (int unit = 0; unit < rater::kUnitCount; ++unit) {
        for (const std::uint8_t cell : tables.unitCells[unit])
            cellOf[unit][solution[cell] - 1] = cell;
    }
    std::array<int, kCells> swapCount{};
    int swaps = 0;
    for (int a = 0; a < kDigits; ++a) {
        for (int b = a + 1; b < kDigits; ++b) {
            PairGroups groups;
            for (const auto& unit : cellOf) {
                groups.join(tables.rowOf[unit[a]], kDigits + tables.rowOf[unit[b]]);
            }
            std::array<int, kPairCells> swapOfRoot;
            swapOfRoot.fill(-1);
            for (int node = 0; node < kPairCells; ++node) {
                int& swap = swapOfRoot[groups.root(node)];
                if (swap < 0) swap = swaps++;
                const int cell = cellOf[node % kDigits][node < kDigits ? a : b];
                swapsOfCell_[cell][swapCount[cell]++] = static_cast<std::uint8_t>(swap);
                ++givensLeft_[static_cast<std::size_t>(swap)];
            }
        }
    }
}

bool DigitSwaps::leftOpen(int cell) const {
    for (const std::uint8_t swap : swapsOfCell_[cell]) {
        if (givensLeft_[swap] == 0) return true;
    }
    return false;
}

void DigitSwaps::change(int cell, int delta) {
    for (const std::uint8_t swap : swapsOfCell_[cell]) {
        givensLeft_[swap] = static_cast<std::uint8_t>(givensLeft_[swap] + delta);
    }
}

}  // namespace gridforge
