// The board picture rendered by QPainter at 100 %, 125 % and 150 %, checked in
// real pixels: the lines and cells where the picture puts them, every cell in
// its background, and the digits in their colours, centred and sized for the
// resolution.
#include "qt/board_renderer.h"

#include <gtest/gtest.h>

#include <QFont>
#include <cmath>
#include <vector>

#include "board/board_geometry.h"
#include "qt/qt_application.h"
#include "support/board_states.h"

namespace {

using game::GameState;

QRgb rgbOf(board::Rgb colour) {
    return qt::toQColor(colour).rgb();
}

const QRgb kCanvas = rgbOf(board::colours::kCanvas);

QFont testDigitFont() {
    return QFont(QStringLiteral("DejaVu Sans"), 16, QFont::Bold);
}

QString hex(QRgb rgb) {
    return QStringLiteral("#%1").arg(rgb & 0xffffff, 6, 16, QLatin1Char('0'));
}

struct Painted {
    QImage image;
    double uiScale = 0;
};

Painted paint(const GameState& state, double scale) {
    Painted out{qt::boardImage(std::lround(96 * scale)), 0};
    const board::BoardPicture picture =
        board::boardPicture(state, out.image.width(), out.image.height());
    EXPECT_TRUE(qt::renderBoardPicture(out.image, picture, testDigitFont()));
    out.uiScale = picture.uiScale;
    return out;
}

// Lines as the board's geometry lists them for one scale, in device pixels.
struct LineLayout {
    double scale;
    int imageSize;
    std::vector<int> thickStarts;
    int thickWidth;
    std::vector<int> thinStarts;
    int thinWidth;
};

const LineLayout kLayouts[] = {
    {1.0, 364, {1, 121, 241, 361}, 3, {42, 82, 162, 202, 282, 322}, 1},
    {1.25, 455, {1, 151, 301, 451}, 4, {53, 103, 203, 253, 353, 403}, 1},
    {1.5, 546, {2, 182, 362, 542}, 5, {63, 123, 243, 303, 423, 483}, 2},
};

bool inAny(int p, const std::vector<int>& starts, int width) {
    for (const int start : starts) {
        if (p >= start && p < start + width) return true;
    }
    return false;
}

// What a line leaves at position p along a scan through a cell interior, or
// nothing where a cell (or the canvas margin) shows.
std::optional<QRgb> lineAt(const LineLayout& layout, int p) {
    if (inAny(p, layout.thickStarts, layout.thickWidth)) return rgbOf(board::colours::kThickLine);
    if (inAny(p, layout.thinStarts, layout.thinWidth)) return rgbOf(board::colours::kThinLine);
    return std::nullopt;
}

class BoardLines : public ::testing::TestWithParam<LineLayout> {};

// An empty board before any deal: only the grid lines on white, along a
// horizontal and a vertical scan through the first row and column of cells.
TEST_P(BoardLines, EmptyBoardShowsOnlyTheGridAtItsDevicePixels) {
    const LineLayout& layout = GetParam();
    GameState state;
    state.selectedCell = 41;  // no highlight shows without a puzzle
    const Painted painted = paint(state, layout.scale);
    ASSERT_EQ(painted.image.width(), layout.imageSize);
    ASSERT_EQ(painted.image.height(), layout.imageSize);
    EXPECT_DOUBLE_EQ(painted.uiScale, layout.scale);

    const int inside = static_cast<int>(board::scaled(22, layout.scale));
    for (int p = 0; p < layout.imageSize; ++p) {
        const QRgb expected = lineAt(layout, p).value_or(kCanvas);
        EXPECT_EQ(hex(painted.image.pixel(p, inside)), hex(expected)) << "x " << p;
        EXPECT_EQ(hex(painted.image.pixel(inside, p)), hex(expected)) << "y " << p;
    }
    for (int p = 0; p < layout.imageSize; ++p) {
        EXPECT_EQ(painted.image.pixel(p, 0), kCanvas) << "row 0 stays white at x " << p;
        EXPECT_EQ(painted.image.pixel(0, p), kCanvas) << "column 0 stays white at y " << p;
    }
}

// Cell fills meet edge to edge: along the first row every pixel not under a
// line belongs to the cell whose scaled edges enclose it.
TEST_P(BoardLines, CellsTileTheRowWithoutGapsOrOverlap) {
    const LineLayout& layout = GetParam();
    GameState state;
    state.puzzleLoaded = 1;
    state.selectedCell = 1;
    for (std::int64_t cell = 3; cell <= 9; cell += 2) state.kinds[cell] = game::kGiven;
    const Painted painted = paint(state, layout.scale);

    const int y = static_cast<int>(board::scaled(12, layout.scale));  // above any digit
    for (int x = 0; x < layout.imageSize; ++x) {
        QRgb expected = kCanvas;
        if (const auto line = lineAt(layout, x)) {
            expected = *line;
        } else {
            for (int column = 0; column < 9; ++column) {
                const double left = 40.0 * column + 2;
                if (x >= board::scaled(left, layout.scale) &&
                    x < board::scaled(left + 40, layout.scale)) {
                    expected = rgbOf(board::cellBackground(state, column + 1));
                }
            }
        }
        EXPECT_EQ(hex(painted.image.pixel(x, y)), hex(expected)) << "x " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, BoardLines, ::testing::ValuesIn(kLayouts));

// The painted background of every cell, sampled away from lines and digits.
TEST(BoardColours, EveryCellIsPaintedInItsBackground) {
    GameState state;
    state.puzzleLoaded = 1;
    state.selectedCell = 23;
    state.kinds[19] = game::kGiven;
    state.wrongMarks[24] = 1;
    state.wrongMarks[23] = 1;
    state.kinds[70] = game::kGiven;
    for (const double scale : {1.0, 1.25, 1.5}) {
        const Painted painted = paint(state, scale);
        for (std::int64_t cell = 1; cell <= 81; ++cell) {
            const double x0 = board::cellLeft(cell);
            const double y0 = board::cellTop(cell);
            const QRgb seen = painted.image.pixel(static_cast<int>(board::scaled(x0 + 6, scale)),
                                                  static_cast<int>(board::scaled(y0 + 6, scale)));
            EXPECT_EQ(hex(seen), hex(rgbOf(board::cellBackground(state, cell))))
                << "cell " << cell << " at " << scale;
        }
    }
}

// Ink of one colour inside one cell, clear of the lines around it.
struct Ink {
    int pixels = 0;
    QRect box;
};

Ink inkOf(const QImage& image, std::int64_t cell, double scale, board::Rgb colour) {
    const double x0 = board::cellLeft(cell);
    const double y0 = board::cellTop(cell);
    Ink ink;
    for (auto y = board::scaled(y0 + 4, scale); y < board::scaled(y0 + 38, scale); ++y) {
        for (auto x = board::scaled(x0 + 4, scale); x < board::scaled(x0 + 38, scale); ++x) {
            if (image.pixel(static_cast<int>(x), static_cast<int>(y)) != rgbOf(colour)) continue;
            ++ink.pixels;
            ink.box |= QRect(static_cast<int>(x), static_cast<int>(y), 1, 1);
        }
    }
    return ink;
}

TEST(BoardDigits, ColourFollowsTheCellKindAlone) {
    GameState state = fixture::digitsOfEachKind();
    state.puzzleLoaded = 1;
    state.selectedCell = 81;
    const board::Rgb digitColours[] = {board::colours::kGivenDigit, board::colours::kRevealedDigit,
                                       board::colours::kPlayerDigit};
    for (const double scale : {1.0, 1.5}) {
        const Painted painted = paint(state, scale);
        for (std::int64_t cell = 1; cell <= 4; ++cell) {
            for (std::size_t kind = 0; kind < 3; ++kind) {
                const int pixels = inkOf(painted.image, cell, scale, digitColours[kind]).pixels;
                const bool expected =
                    cell <= 3 && digitColours[kind] == board::digitColour(state.kinds[cell]);
                if (expected) {
                    EXPECT_GT(pixels, 10) << "cell " << cell << " at " << scale;
                } else {
                    EXPECT_EQ(pixels, 0) << "cell " << cell << " colour " << kind;
                }
            }
        }
    }
}

// The digit sits at the cell's centre and grows with the display's resolution.
TEST(BoardDigits, CentredAndSizedForTheResolution) {
    GameState state;
    state.values[41] = 8;
    state.kinds[41] = game::kGiven;
    int previousHeight = 0;
    for (const double scale : {1.0, 1.5}) {
        const Painted painted = paint(state, scale);
        const Ink ink = inkOf(painted.image, 41, scale, board::colours::kGivenDigit);
        ASSERT_GT(ink.pixels, 0);
        const double centre = static_cast<double>(board::scaled(182, scale));
        const double inkCentreX = (ink.box.left() + ink.box.right() + 1) / 2.0;
        EXPECT_NEAR(inkCentreX, centre, 2.0) << scale;
        EXPECT_NEAR((ink.box.top() + ink.box.bottom() + 1) / 2.0, centre, 0.15 * ink.box.height());
        if (previousHeight > 0) {
            EXPECT_NEAR(static_cast<double>(ink.box.height()) / previousHeight, 1.5, 0.15);
        }
        previousHeight = ink.box.height();
    }
}

TEST(BoardPainting, NothingHappensWithoutAnImage) {
    QImage none;
    EXPECT_FALSE(
        qt::renderBoardPicture(none, board::boardPicture(GameState{}, 364, 364), testDigitFont()));
    EXPECT_TRUE(none.isNull());
}

}  // namespace
