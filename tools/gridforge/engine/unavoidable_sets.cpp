// Finding a solution grid's small unavoidable sets: digit pairs by joining the
// two cells of every unit that hold them, line pairs by following the cycles
// of the positions where each line holds the other's digits.
#include "engine/unavoidable_sets.h"

#include <bit>
#include <span>

#include "rater/grid_tables.h"

namespace gridforge {
namespace {

// Rows joined into groups; each row knows every row of its group as a mask.
class RowGroups {
  public:
    RowGroups() {
        for (int row = 0; row < kDigits; ++row)
            members_[row] = static_cast<std::uint16_t>(1u << row);
    }

    // The lowest row of the group: its name.
    int name(int row) const { return std::countr_zero(members_[row]); }
    void join(int a, int b) {
        if ((members_[a] >> b & 1) != 0) return;
        const auto joined = static_cast<std::uint16_t>(members_[a] | members_[b]);
        for (unsigned rows = joined; rows != 0; rows &= rows - 1)
            members_[std::countr_zero(rows)] = joined;
    }

  private:
    std::array<std::uint16_t, kDigits> members_{};
};

}  // namespace

UnavoidableSets::UnavoidableSets(const Grid& solution) {
    addDigitSwaps(solution);
    addLineExchanges(solution);
}

// Swapping digits a and b in some rows keeps every row valid; a column or box
// stays valid when the rows of its a and its b are both swapped or both not.
// So the groups of rows those units join are the smallest swaps of the pair.
void UnavoidableSets::addDigitSwaps(const Grid& solution) {
    const auto& tables = rater::gridTables();
    // cellOf[unit][d - 1]: where digit d stands in the unit.
    std::array<std::array<std::uint8_t, kDigits>, rater::kUnitCount> cellOf{};
    for (int unit = 0; unit < rater::kUnitCount; ++unit) {
        for (const std::uint8_t cell : tables.unitCells[unit])
            cellOf[unit][solution[cell] - 1] = cell;
    }
    const auto rows = std::span(cellOf).first(kDigits);
    const auto columnsAndBoxes = std::span(cellOf).subspan(rater::kFirstColumnUnit);
    for (int a = 0; a < kDigits; ++a) {
        for (int b = a + 1; b < kDigits; ++b) {
            RowGroups groups;
            for (const auto& unit : columnsAndBoxes) {
                groups.join(tables.rowOf[unit[a]], tables.rowOf[unit[b]]);
            }
            std::array<int, kDigits> setOfName;
            setOfName.fill(-1);
            for (int row = 0; row < kDigits; ++row) {
                int& set = setOfName[groups.name(row)];
                if (set < 0) set = sets_++;
                join(rows[row][a], set);
                join(rows[row][b], set);
            }
        }
    }
}

// Two rows of a band (or columns of a stack) may trade their digits in any
// positions where both hold the same digits: every column (row) and box keeps
// its digits.  The digit at position k of the first line stands in the other
// line at positionInOther of it; stepping so from any position comes back
// round, and each such cycle is a smallest choice of positions.
void UnavoidableSets::addLineExchanges(const Grid& solution) {
    constexpr int kLinesPerBand = 3;
    const auto& units = rater::gridTables().unitCells;
    for (const int firstUnit : {0, rater::kFirstColumnUnit}) {
        for (int line = 0; line < kDigits; ++line) {
            const int bandEnd = (line / kLinesPerBand + 1) * kLinesPerBand;
            for (int other = line + 1; other < bandEnd; ++other) {
                const auto& cells = units[firstUnit + line];
                const auto& otherCells = units[firstUnit + other];
                std::array<int, kDigits + 1> positionInOther{};
                for (int k = 0; k < kDigits; ++k) positionInOther[solution[otherCells[k]]] = k;
                std::array<bool, kDigits> seen{};
                for (int start = 0; start < kDigits; ++start) {
                    if (seen[start]) continue;
                    const int set = sets_++;
                    for (int k = start; !seen[k]; k = positionInOther[solution[cells[k]]]) {
                        seen[k] = true;
                        join(cells[k], set);
                        join(otherCells[k], set);
                    }
                }
            }
        }
    }
}

void UnavoidableSets::join(int cell, int set) {
    setsOfCell_[cell][setCount_[cell]++] = static_cast<std::uint8_t>(set);
    ++givensLeft_[static_cast<std::size_t>(set)];
}

bool UnavoidableSets::leftOpen(int cell) const {
    // All twelve looked at, without a branch on each: which set is the empty
    // one, if any, cannot be foreseen.
    bool open = false;
    for (const std::uint8_t set : setsOfCell_[cell]) open |= givensLeft_[set] == 0;
    return open;
}

void UnavoidableSets::change(int cell, int delta) {
    for (const std::uint8_t set : setsOfCell_[cell]) {
        givensLeft_[set] = static_cast<std::uint8_t>(givensLeft_[set] + delta);
    }
}

}  // namespace gridforge
