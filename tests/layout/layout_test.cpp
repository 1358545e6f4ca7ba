// The window layout: the main window's control table and its running column,
// the About dialog's table, the integer conversion to device pixels at 100 %,
// 125 % and 150 %, and centring by the truncating integer steps.
#include <gtest/gtest.h>

#include "layout/about_layout.h"
#include "layout/logical_units.h"
#include "layout/main_window_layout.h"

namespace {

using core::DevicePoint;
using core::DeviceRect;
using core::DeviceSize;
using layout::LogicalRect;
using layout::MainControl;

// The rows are compared by index, so their order is checked too, and placeOf must give the same
// rectangle as the table.
TEST(MainWindowLayout, ControlTableInCreationOrder) {
    struct Row {
        MainControl control;
        // Tells apart the four LevelOption rows, which share one control value; the other rows
        // carry 0.
        core::Level level;
        LogicalRect at;
    };
    // The options are 20 high with a gap of 6, so they stand 26 apart (32, 58, 84, 110); the four
    // buttons from y = 150 on are 28 high with a gap of 8, so 36 apart.
    const Row expected[] = {
        {MainControl::BoardCanvas, 0, {30, 30, 364, 364}},
        {MainControl::LevelOption, 1, {440, 32, 120, 20}},
        {MainControl::LevelOption, 2, {440, 58, 120, 20}},
        {MainControl::LevelOption, 3, {440, 84, 120, 20}},
        {MainControl::LevelOption, 4, {440, 110, 120, 20}},
        {MainControl::NewPuzzleButton, 0, {440, 150, 150, 28}},
        {MainControl::CheckButton, 0, {440, 186, 150, 28}},
        {MainControl::HintButton, 0, {440, 222, 150, 28}},
        {MainControl::SolutionButton, 0, {440, 258, 150, 28}},
        {MainControl::InfoText, 0, {440, 302, 180, 60}},
        {MainControl::AboutButton, 0, {440, 366, 150, 28}},
    };
    const auto& table = layout::mainWindowControls();
    // Fatal on a mismatch, because the loop indexes expected by the table's size.
    ASSERT_EQ(table.size(), std::size(expected));
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].control, expected[i].control) << i;
        EXPECT_EQ(table[i].level, expected[i].level) << i;
        EXPECT_EQ(table[i].at, expected[i].at) << i;
        EXPECT_EQ(layout::placeOf(expected[i].control, expected[i].level), expected[i].at) << i;
    }
    EXPECT_EQ(layout::kMainWindowAt, (LogicalRect{100, 100, 640, 440}));
    // "About Sudoku" ends level with the canvas.
    const LogicalRect canvas = layout::placeOf(MainControl::BoardCanvas);
    const LogicalRect about = layout::placeOf(MainControl::AboutButton);
    // The button ends at 366 + 28 = 394 and the canvas at 30 + 364 = 394, so a change to the
    // column has to keep this sum.
    EXPECT_EQ(about.y + about.height, canvas.y + canvas.height);
}

TEST(AboutLayout, ControlTableInCreationOrder) {
    using layout::AboutControl;
    const std::pair<AboutControl, LogicalRect> expected[] = {
        {AboutControl::Logo, {16, 16, 256, 256}},
        {AboutControl::TitleText, {290, 24, 300, 46}},
        {AboutControl::CompanyLine, {290, 80, 300, 20}},
        {AboutControl::FirstCredit, {290, 120, 300, 20}},
        {AboutControl::SecondCredit, {290, 142, 300, 20}},
        {AboutControl::CreatedUsingLabel, {290, 182, 300, 20}},
        {AboutControl::BuildToolLine, {290, 204, 300, 20}},
        {AboutControl::CloseButton, {490, 256, 94, 28}},
    };
    ASSERT_EQ(layout::kAboutControls.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(layout::kAboutControls[i].control, expected[i].first) << i;
        EXPECT_EQ(layout::kAboutControls[i].at, expected[i].second) << i;
        EXPECT_EQ(layout::placeOf(expected[i].first), expected[i].second) << i;
    }
    // The Close button ends at 584 by 284, which leaves 16 to the right and bottom edges of this
    // area, the same margin the logo has at the left and top.
    EXPECT_EQ(layout::kAboutClientSize, (layout::LogicalSize{600, 300}));
}

TEST(LogicalUnits, MultiplyDivideRoundsHalvesAwayFromZero) {
    struct Case {
        std::int64_t value, numerator, denominator, expected;
    };
    // The negative rows tell the rounding rules apart: -37.5 must give -38, where rounding halves
    // upward would give -37, and -1.25 must give -1, the nearest whole number.
    const Case cases[] = {
        {30, 120, 96, 38},    // 37.5
        {58, 120, 96, 73},    // 72.5
        {110, 120, 96, 138},  // 137.5
        {364, 120, 96, 455},  // exact
        {1, 144, 96, 2},      // 1.5
        {-30, 120, 96, -38},  // -37.5
        {-1, 120, 96, -1},    // -1.25
        {3, 1, 4, 1},         // 0.75
        {1, 1, 4, 0},         // 0.25
        {16, 120, 72, 27},    // 26.67: the digit font at 125 %
        {12, 144, 72, 24},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(layout::mulDiv(c.value, c.numerator, c.denominator), c.expected)
            << c.value << " * " << c.numerator << " / " << c.denominator;
    }
}

TEST(LogicalUnits, ControlsInDevicePixelsAtEachDpi) {
    struct Case {
        std::int64_t dpi;
        LogicalRect logical;
        DeviceRect device;
    };
    // Each field is scaled by dpi / 96 and rounded: at 120 the top 58 gives 72.5 and so 73, while
    // the height 20 gives exactly 25.
    const Case cases[] = {
        {96, {440, 58, 120, 20}, {440, 58, 120, 20}},
        {120, {440, 58, 120, 20}, {550, 73, 150, 25}},
        {120, {30, 30, 364, 364}, {38, 38, 455, 455}},
        {120, {440, 110, 120, 20}, {550, 138, 150, 25}},
        {144, {30, 30, 364, 364}, {45, 45, 546, 546}},
        {144, {490, 256, 94, 28}, {735, 384, 141, 42}},
        {144, {100, 100, 640, 440}, {150, 150, 960, 660}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(layout::toDevice(c.logical, c.dpi, c.dpi), c.device) << c.dpi;
    }
    // The two DPI values differ to catch mixed-up axes: left and width use the first, 12.5 rounded
    // to 13, top and height the second, exactly 15.
    EXPECT_EQ(layout::toDevice({10, 10, 10, 10}, 120, 144), (DeviceRect{13, 15, 13, 15}));
    // A point is 1/72 inch, so 16 points at 96 DPI are 16 * 96 / 72 = 21.33 pixels, rounded to 21.
    EXPECT_EQ(layout::fontPixelHeight(16, 96), 21);
    EXPECT_EQ(layout::fontPixelHeight(16, 120), 27);
}

// The steps of the placement rule with the outer rectangles in device pixels.
TEST(Centring, TruncatesTowardZeroAndNeverGoesNegative) {
    struct Case {
        DeviceRect owner;
        DeviceSize dialog;
        DevicePoint expected;
    };
    // Each axis is the owner's edge plus half the difference of the sizes, raised to 0 if
    // negative. The first row gives 100 + (640 - 600) / 2 = 120 and 100 + (440 - 300) / 2 = 170.
    // In the next to last row both results, 10 - 100 and 20 - 50, fall below 0; in the last only x
    // does, so the axes are limited separately.
    const Case cases[] = {
        {{100, 100, 640, 440}, {600, 300}, {120, 170}},
        {{100, 100, 641, 441}, {600, 300}, {120, 170}},
        // 125 %: (802 - 752) / 2 = 25 and (571 - 396) / 2 = 87.5, cut to 87.
        {{125, 125, 802, 571}, {752, 396}, {150, 212}},
        {{150, 150, 963, 681}, {903, 471}, {180, 255}},  // 150 %
        {{100, 100, 499, 199}, {600, 300}, {50, 50}},    // -50.5 cut to -50
        {{10, 20, 400, 200}, {600, 300}, {0, 0}},
        {{-300, 5, 640, 440}, {600, 300}, {0, 75}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(layout::centredOver(c.owner, c.dialog), c.expected)
            << c.owner.left << "," << c.owner.top;
    }
}

}  // namespace
