// CellIndex: row, column and box of the corner, edge and centre cells, the
// cell back from its row and column, and which cells share a unit.
#include "core/cell_index.h"

#include <gtest/gtest.h>

namespace {

TEST(CellIndex, RowColumnAndBoxCountFromTheTopLeft) {
    struct Case {
        core::CellIndex cell;
        std::int64_t row, column, box;
    };
    const Case cases[] = {
        {1, 0, 0, 0},  {3, 0, 2, 0},  {4, 0, 3, 1},  {9, 0, 8, 2},  {10, 1, 0, 0},
        {27, 2, 8, 2}, {28, 3, 0, 3}, {41, 4, 4, 4}, {55, 6, 0, 6}, {81, 8, 8, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::rowOf(c.cell), c.row) << c.cell;
        EXPECT_EQ(core::columnOf(c.cell), c.column) << c.cell;
        EXPECT_EQ(core::boxOf(c.cell), c.box) << c.cell;
        EXPECT_EQ(core::cellOf(c.row, c.column), c.cell) << c.cell;
    }
}

TEST(CellIndex, SharesAUnitByRowColumnOrBox) {
    struct Case {
        core::CellIndex a, b;
        bool shares;
    };
    const Case cases[] = {
        {41, 41, true},  {41, 37, true}, {41, 5, true}, {41, 31, true}, {41, 51, true},
        {41, 30, false}, {41, 1, false}, {3, 4, true},  {3, 13, false}, {27, 19, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::sharesUnit(c.a, c.b), c.shares) << c.a << " and " << c.b;
        EXPECT_EQ(core::sharesUnit(c.b, c.a), c.shares) << c.b << " and " << c.a;
    }
}

}  // namespace
