// The shared grid tables: listed entries and the invariants every technique relies on.
#include "rater/grid_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using rater::gridTables;
using rater::GridTables;

// Checks the tables behind gridTables() in two ways: against written-out entries for chosen cells
// and units, and against each other over the whole grid. Units 0 to 8 are rows, 9 to 17 columns
// and 18 to 26 boxes, and cells count row by row from 0 to 80. The row, column and box indexes are
// compared with the unit lists, and then serve to work out which cells must be peers. The helper
// here copies a unit into a vector of int so that it can be compared, order included, with a
// literal list.
std::vector<int> unitOf(int unit) {
    const auto& cells = gridTables().unitCells[unit];
    return {cells.begin(), cells.end()};
}

TEST(GridTables, RowColumnBoxOfCells) {
    const GridTables& t = gridTables();
    struct Case {
        int pos, row, column, box;
    };
    for (const Case c :
         {Case{0, 0, 0, 0}, Case{8, 0, 8, 2}, Case{30, 3, 3, 4}, Case{40, 4, 4, 4},
          Case{53, 5, 8, 5}, Case{60, 6, 6, 8}, Case{72, 8, 0, 6}, Case{80, 8, 8, 8}}) {
        EXPECT_EQ(t.rowOf[c.pos], c.row) << c.pos;
        EXPECT_EQ(t.columnOf[c.pos], c.column) << c.pos;
        EXPECT_EQ(t.boxOf[c.pos], c.box) << c.pos;
    }
}

// A cell's unit set names exactly the three units that list it.
TEST(GridTables, UnitsOfACellAreTheUnitsThatHoldIt) {
    const GridTables& t = gridTables();
    // Rebuilds the unit sets from the unit lists, one bit per unit. Cell 40 collects bits 4, 13
    // and 22 for row 4, column 4 and box 4.
    std::array<std::uint32_t, rater::kCellCount> listed{};
    for (int unit = 0; unit < rater::kUnitCount; ++unit) {
        for (const std::uint8_t cell : t.unitCells[unit]) listed[cell] |= 1u << unit;
    }
    for (int pos = 0; pos < rater::kCellCount; ++pos) EXPECT_EQ(t.unitsOf[pos], listed[pos]) << pos;
}

TEST(GridTables, UnitCellsInUnitOrder) {
    EXPECT_EQ(unitOf(0), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(unitOf(8), (std::vector<int>{72, 73, 74, 75, 76, 77, 78, 79, 80}));
    EXPECT_EQ(unitOf(9), (std::vector<int>{0, 9, 18, 27, 36, 45, 54, 63, 72}));
    EXPECT_EQ(unitOf(17), (std::vector<int>{8, 17, 26, 35, 44, 53, 62, 71, 80}));
    EXPECT_EQ(unitOf(18), (std::vector<int>{0, 1, 2, 9, 10, 11, 18, 19, 20}));
    EXPECT_EQ(unitOf(20), (std::vector<int>{6, 7, 8, 15, 16, 17, 24, 25, 26}));
    EXPECT_EQ(unitOf(22), (std::vector<int>{30, 31, 32, 39, 40, 41, 48, 49, 50}));
    EXPECT_EQ(unitOf(24), (std::vector<int>{54, 55, 56, 63, 64, 65, 72, 73, 74}));
    EXPECT_EQ(unitOf(26), (std::vector<int>{60, 61, 62, 69, 70, 71, 78, 79, 80}));
}

TEST(GridTables, EveryCellLiesInExactlyOneUnitOfEachKind) {
    const GridTables& t = gridTables();
    for (int kind = 0; kind < 3; ++kind) {
        // Counting afresh for each kind means that a final count of 1 rules out both a cell left
        // out and a cell listed twice.
        std::vector<int> seen(rater::kCellCount, 0);
        for (int i = 0; i < 9; ++i) {
            const int unit = kind * 9 + i;
            for (const auto cell : t.unitCells[unit]) {
                ++seen[cell];
                const int index = kind == 0   ? t.rowOf[cell]
                                  : kind == 1 ? t.columnOf[cell]
                                              : t.boxOf[cell];
                EXPECT_EQ(index, i) << "unit " << unit << " cell " << int{cell};
            }
        }
        for (int count : seen) EXPECT_EQ(count, 1);
    }
}

// Twenty peers are eight in the row, eight in the column and the four box cells on neither line;
// for cell 0 those four are 10, 11, 19 and 20.
TEST(GridTables, PeerListsOfCornerAndCentre) {
    const auto& peers0 = gridTables().peerList[0];
    const auto& peers40 = gridTables().peerList[40];
    EXPECT_EQ(
        std::vector<int>(peers0.begin(), peers0.end()),
        (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 18, 19, 20, 27, 36, 45, 54, 63, 72}));
    EXPECT_EQ(std::vector<int>(peers40.begin(), peers40.end()),
              (std::vector<int>{4,  13, 22, 30, 31, 32, 36, 37, 38, 39,
                                41, 42, 43, 44, 48, 49, 50, 58, 67, 76}));
}

TEST(GridTables, PeerMatrixIsSymmetricWithTwentyPeersAndAgreesWithLists) {
    const GridTables& t = gridTables();
    for (int p = 0; p < rater::kCellCount; ++p) {
        EXPECT_EQ(t.peerMatrix[p][p], 0);
        int ones = 0;
        for (int q = 0; q < rater::kCellCount; ++q) {
            EXPECT_EQ(t.peerMatrix[p][q], t.peerMatrix[q][p]);
            const bool shares = t.rowOf[p] == t.rowOf[q] || t.columnOf[p] == t.columnOf[q] ||
                                t.boxOf[p] == t.boxOf[q];
            // A cell shares all three units with itself, so it has to be excluded explicitly.
            EXPECT_EQ(t.peerMatrix[p][q], p != q && shares ? 1 : 0);
            ones += t.peerMatrix[p][q];
        }
        EXPECT_EQ(ones, 20);
        // Strictly ascending entries cannot repeat, and each must be marked in the matrix row, so
        // a list as long as the count of ones holds exactly the peers.
        for (int i = 0; i < rater::kPeerCount; ++i) {
            EXPECT_EQ(t.peerMatrix[p][t.peerList[p][i]], 1);
            if (i > 0) {
                EXPECT_LT(t.peerList[p][i - 1], t.peerList[p][i]);
            }
        }
    }
}

}  // namespace
