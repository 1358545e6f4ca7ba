// The board picture at 100 %, 125 % and 150 %: the order of the steps, where the
// lines and cells land in device pixels, the cell colours by priority, and the
// digits' anchors, colours and centring.
#include "board/board_picture.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/board_geometry.h"
#include "support/board_states.h"

// Readable failure messages.
namespace core {
// GoogleTest finds PrintTo by argument-dependent lookup, so each overload stands in the namespace
// of the type it prints. The int conversions keep the 8-bit channels from being printed as
// characters.
void PrintTo(const Rgb& c, std::ostream* out) {
    *out << "(" << int{c.red} << ", " << int{c.green} << ", " << int{c.blue} << ")";
}
}  // namespace core
namespace board {
void PrintTo(const FilledRect& f, std::ostream* out) {
    *out << "fill " << f.rect.left << "," << f.rect.top << " " << f.rect.width << "x"
         << f.rect.height << " ";
    // The colour's overload is in core. It is found through the argument's type, although this
    // namespace has overloads of the same name.
    PrintTo(f.colour, out);
}
void PrintTo(const DigitText& d, std::ostream* out) {
    *out << "digit " << d.text << " at " << d.anchor.x << "," << d.anchor.y << " ";
    PrintTo(d.colour, out);
}
}  // namespace board

namespace core {
void PrintTo(const DevicePoint& p, std::ostream* out) {
    *out << "(" << p.x << ", " << p.y << ")";
}
}  // namespace core

namespace {

using board::DigitText;
using board::FilledRect;
using board::Rgb;
using core::DeviceRect;
using game::GameState;

// The steps of a picture, split by kind but kept in order within each.
struct Steps {
    // The order between a fill and a digit is lost here, so tests about that order read the
    // picture's own steps.
    std::vector<FilledRect> fills;
    std::vector<DigitText> digits;
};

Steps split(const board::BoardPicture& picture) {
    Steps out;
    for (const board::PaintStep& step : picture.steps) {
        // get_if yields null when the step holds another type, so a step lands in at most one
        // list.
        if (const auto* fill = std::get_if<FilledRect>(&step)) out.fills.push_back(*fill);
        if (const auto* digit = std::get_if<DigitText>(&step)) out.digits.push_back(*digit);
    }
    return out;
}

board::BoardPicture pictureAt(const GameState& state, std::int64_t side) {
    return board::boardPicture(state, side, side);
}

// Lines as the board's geometry lists them for one scale, in device pixels.
struct LineLayout {
    // The fields are 364-unit board measures multiplied by the scale and rounded with halves away
    // from zero. At 1.25 the thick line at unit 121 starts at 151.25, so 151, and its width of 3
    // units is 3.75, so 4. The thin line at unit 42 starts at 52.5, so 53.
    std::int64_t imageSize;
    double scale;
    std::vector<std::int64_t> thickStarts;
    std::int64_t thickWidth, thickLength;
    std::vector<std::int64_t> thinStarts;
    std::int64_t thinWidth, thinStart, thinLength;
};

const LineLayout kLayouts[] = {
    {364, 1.0, {1, 121, 241, 361}, 3, 363, {42, 82, 162, 202, 282, 322}, 1, 2, 360},
    {455, 1.25, {1, 151, 301, 451}, 4, 454, {53, 103, 203, 253, 353, 403}, 1, 3, 450},
    {546, 1.5, {2, 182, 362, 542}, 5, 545, {63, 123, 243, 303, 423, 483}, 2, 3, 540},
};

// Holds no state; it just gives the tests below one layout per run.
class BoardPictureLines : public ::testing::TestWithParam<LineLayout> {};

// After the white canvas and the 81 cells: six thin line pairs, then four
// thick ones, each pair vertical first.
TEST_P(BoardPictureLines, LinesFollowTheCellsAtTheirDevicePixels) {
    const LineLayout& layout = GetParam();
    const board::BoardPicture picture = pictureAt(GameState{}, layout.imageSize);
    EXPECT_DOUBLE_EQ(picture.uiScale, layout.scale);
    const Steps steps = split(picture);
    // One canvas, 81 cells, 12 thin lines and 8 thick ones. This is fatal because the slice below
    // counts back 20 fills from the end.
    ASSERT_EQ(steps.fills.size(), 1u + 81u + 12u + 8u);
    EXPECT_TRUE(steps.digits.empty());

    std::vector<FilledRect> expected;
    // Rectangles are left, top, width, height. The vertical line puts p in left and the thin side
    // in width; the horizontal one swaps both pairs.
    for (const std::int64_t p : layout.thinStarts) {
        expected.push_back({{p, layout.thinStart, layout.thinWidth, layout.thinLength},
                            board::colours::kThinLine});
        expected.push_back({{layout.thinStart, p, layout.thinLength, layout.thinWidth},
                            board::colours::kThinLine});
    }
    // Thick lines begin at the first thick line's own start, so the frame closes at its corners.
    // At scale 1 they run from 1 to 364, where the last line, 3 wide from 361, also ends.
    const std::int64_t thickStart = layout.thickStarts.front();
    for (const std::int64_t p : layout.thickStarts) {
        expected.push_back(
            {{p, thickStart, layout.thickWidth, layout.thickLength}, board::colours::kThickLine});
        expected.push_back(
            {{thickStart, p, layout.thickLength, layout.thickWidth}, board::colours::kThickLine});
    }
    const std::vector<FilledRect> lines(steps.fills.end() - 20, steps.fills.end());
    EXPECT_EQ(lines, expected);
}

// Cell fills meet edge to edge, and at 125 % every cell is 50 pixels wide from 3.
TEST_P(BoardPictureLines, CellsTileTheBoardWithoutGapsOrOverlap) {
    const LineLayout& layout = GetParam();
    const Steps steps = split(pictureAt(GameState{}, layout.imageSize));
    // Fill 0 is the canvas, so fills 1 to 81 are the cells; the end iterator at 82 is exclusive.
    const std::vector<FilledRect> cells(steps.fills.begin() + 1, steps.fills.begin() + 82);
    // The cell area spans units 2 to 362, nine cells of 40. At 1.5 that is pixels 3 to 543.
    const std::int64_t first = board::scaled(2, layout.scale);
    const std::int64_t last = board::scaled(362, layout.scale);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const DeviceRect& r = cells[i].rect;
        const auto cell = static_cast<core::CellIndex>(i + 1);
        const std::int64_t column = core::columnOf(cell), row = core::rowOf(cell);
        // Each cell must start where its left neighbour ends. The neighbour is read just when the
        // column is not 0, so i - 1 cannot fall below zero; the row check guards i - 9 in the same
        // way.
        EXPECT_EQ(r.left, column == 0 ? first : cells[i - 1].rect.left + cells[i - 1].rect.width)
            << "cell " << i + 1;
        EXPECT_EQ(r.top, row == 0 ? first : cells[i - 9].rect.top + cells[i - 9].rect.height)
            << "cell " << i + 1;
        if (column == 8) {
            EXPECT_EQ(r.left + r.width, last);
        }
        if (row == 8) {
            EXPECT_EQ(r.top + r.height, last);
        }
        // At 1.25 each cell edge falls on a half, 2.5 + 50 × column, and all of them round up
        // alike, so the widths stay equal.
        if (layout.scale == 1.25) {
            EXPECT_EQ(r.left, 3 + 50 * column);
            EXPECT_EQ(r.width, 50);
        }
    }
}

// Both tests above run once for each of the three layouts.
INSTANTIATE_TEST_SUITE_P(Scales, BoardPictureLines, ::testing::ValuesIn(kLayouts));

TEST(BoardPicture, StartsWithTheWholeImageInWhiteAndPaintsEachDigitAfterItsCell) {
    GameState state;
    state.puzzleLoaded = 1;
    state.selectedCell = 5;
    state.values[5] = 9;
    state.values[81] = 2;
    // The height is taken as it is; only the width sets the scale.
    const board::BoardPicture picture = board::boardPicture(state, 455, 470);
    // 455 / 364 is 1.25. The height of 470 shows up again just in the canvas rectangle.
    EXPECT_DOUBLE_EQ(picture.uiScale, 1.25);
    ASSERT_FALSE(picture.steps.empty());
    EXPECT_EQ(std::get<FilledRect>(picture.steps.front()),
              (FilledRect{{0, 0, 455, 470}, board::colours::kCanvas}));

    // Step i is cell i's fill while no earlier cell has a digit.
    ASSERT_TRUE(std::holds_alternative<FilledRect>(picture.steps[5]));
    EXPECT_EQ(std::get<FilledRect>(picture.steps[5]).colour, board::colours::kSelectedCell);
    // Step 0 is the canvas and steps 1 to 5 are cells 1 to 5, so cell 5's digit is step 6. It
    // moves the later cells on by one, which puts cell 81 at 82 and its digit at 83. The type is
    // asserted before each std::get, which would throw on a step of the other kind.
    ASSERT_TRUE(std::holds_alternative<DigitText>(picture.steps[6]));
    EXPECT_EQ(std::get<DigitText>(picture.steps[6]).text, "9");
    ASSERT_TRUE(std::holds_alternative<FilledRect>(picture.steps[82]));  // cell 81, after one digit
    ASSERT_TRUE(std::holds_alternative<DigitText>(picture.steps[83]));
    EXPECT_EQ(std::get<DigitText>(picture.steps[83]).text, "2");
    EXPECT_TRUE(std::holds_alternative<FilledRect>(picture.steps[84]));  // the lines follow
}

// The eleven colours the board is painted in, as (red, green, blue).
TEST(BoardPicture, ColoursAreTheBoardsTriples) {
    namespace colours = board::colours;
    // The expected triples are written out as numbers, so a changed constant fails here, while the
    // other tests compare against the constants and would follow the change.
    const std::pair<Rgb, Rgb> cases[] = {
        {colours::kCanvas, {255, 255, 255}},    {colours::kSelectedCell, {180, 220, 255}},
        {colours::kWrongCell, {255, 200, 200}}, {colours::kGivenCell, {230, 230, 230}},
        {colours::kPeerCell, {235, 242, 250}},  {colours::kPlainCell, {255, 255, 255}},
        {colours::kGivenDigit, {0, 0, 0}},      {colours::kRevealedDigit, {32, 128, 32}},
        {colours::kPlayerDigit, {0, 80, 192}},  {colours::kThinLine, {160, 160, 160}},
        {colours::kThickLine, {0, 0, 0}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].first, cases[i].second) << "colour " << i << " of the table";
    }
}

TEST(BoardPicture, BackgroundFollowsThePriorityOrder) {
    // The selected cell is also given and wrong, and its row and column hold a given and a wrong
    // cell. Each rule therefore meets one that it must beat or yield to.
    GameState state;
    state.puzzleLoaded = 1;
    state.selectedCell = 41;  // row 4, column 4, middle box
    state.kinds[41] = game::kGiven;
    state.wrongMarks[41] = 1;
    state.kinds[37] = game::kGiven;  // same row
    state.wrongMarks[5] = 1;         // same column
    state.kinds[1] = game::kGiven;   // elsewhere
    state.wrongMarks[81] = 1;        // elsewhere
    namespace colours = board::colours;
    struct Case {
        core::CellIndex cell;
        // Without a puzzle the selection and its peers are not highlighted, but given and wrong
        // cells keep their colours. Cell 41 then shows that wrong beats given.
        Rgb loaded, notLoaded;
    };
    const Case cases[] = {
        {41, colours::kSelectedCell, colours::kWrongCell},  // selected beats given and wrong
        {37, colours::kGivenCell, colours::kGivenCell},
        {5, colours::kWrongCell, colours::kWrongCell},
        {1, colours::kGivenCell, colours::kGivenCell},
        {81, colours::kWrongCell, colours::kWrongCell},
        {45, colours::kPeerCell, colours::kPlainCell},  // row
        {77, colours::kPeerCell, colours::kPlainCell},  // column
        {31, colours::kPeerCell, colours::kPlainCell},  // box
        {51, colours::kPeerCell, colours::kPlainCell},  // box
        {30, colours::kPlainCell, colours::kPlainCell},
        {9, colours::kPlainCell, colours::kPlainCell},
    };
    for (const std::int64_t loaded : {1, 0}) {
        // The same state is used for both rounds, so the loaded flag alone accounts for the
        // differences between the two columns.
        state.puzzleLoaded = loaded;
        const Steps steps = split(pictureAt(state, 364));
        for (const Case& c : cases) {
            const Rgb expected = loaded != 0 ? c.loaded : c.notLoaded;
            EXPECT_EQ(board::cellBackground(state, c.cell), expected) << "cell " << c.cell;
            // The colour is checked both from the function and in the picture. Because the canvas
            // is fill 0, a cell's number is also its index among the fills.
            EXPECT_EQ(steps.fills[static_cast<std::size_t>(c.cell)].colour, expected)
                << "cell " << c.cell << " loaded " << loaded;
        }
    }
}

TEST(BoardPicture, DigitsSitOnTheirCellCentresInTheColourOfTheirKind) {
    GameState state = fixture::digitsOfEachKind();
    // The last cell is added to check an anchor far from the origin, where an error in the cell
    // step would have grown eightfold.
    state.values[81] = 8;
    const Steps steps = split(pictureAt(state, 546));
    const std::vector<DigitText> expected = {
        {"5", {33, 33}, board::FontRole::Digit, board::colours::kGivenDigit},
        {"7", {93, 33}, board::FontRole::Digit, board::colours::kRevealedDigit},
        {"3", {153, 33}, board::FontRole::Digit, board::colours::kPlayerDigit},
        // 40 * 8 + 2 + 20 = 342 units, 513 pixels at 150 %
        {"8", {513, 513}, board::FontRole::Digit, board::colours::kPlayerDigit},
    };
    EXPECT_EQ(steps.digits, expected);
}

TEST(BoardPicture, DigitTopLeftKeepsTheHalvesThenDropsTheFractions) {
    // The anchor is the centre of the text, so half of the measured size is subtracted. Halving 15
    // as an integer would give 7 and a left of 15 instead of 14; rounding 14.5 up would do the
    // same.
    const DigitText digit{"4", {22, 22}, board::FontRole::Digit, board::colours::kPlayerDigit};
    struct Case {
        double width, height;
        core::DevicePoint expected;
    };
    // The last case is larger than the cell, so its corner falls left of and above the image; the
    // negative result is kept and not raised to 0.
    const Case cases[] = {
        {15, 20, {14, 12}},    // 22 - 7.5 = 14.5 -> 14
        {15.9, 27, {14, 8}},   // 22 - 7.95 = 14.05 -> 14; 22 - 13.5 = 8.5 -> 8
        {16, 19.2, {14, 12}},  // 22 - 9.6 = 12.4 -> 12
        {46, 46, {-1, -1}},    // 22 - 23 = -1, exactly
    };
    for (const Case& c : cases) {
        EXPECT_EQ(board::digitTopLeft(digit, c.width, c.height), c.expected) << c.width;
    }
}

TEST(BoardPicture, ColoursPackWithRedInTheLowestByte) {
    // Green is the second byte and blue the third. The player's colour (0, 80, 192) is 00, 50 and
    // C0 in hex, read from the highest byte down as C05000. The second case, (180, 220, 255), has
    // three different non-zero channels, so any swap shows.
    EXPECT_EQ(board::packedRgb(board::colours::kPlayerDigit), 0xC05000u);
    EXPECT_EQ(board::packedRgb(board::colours::kSelectedCell), 0xFFDCB4u);
}

TEST(BoardGeometry, ScaledRoundsHalvesAwayFromZero) {
    struct Case {
        double v, scale;
        std::int64_t expected;
    };
    // The scales 1.25 and 1.5 are exact in binary, so the halves are true halves. 3 × 1.5 = 4.5
    // must give 5, where rounding to even would give 4. -1 × 1.5 = -1.5 must give -2, where adding
    // a half and taking the floor would give -1.
    const Case cases[] = {
        {1, 1.5, 2},   {3, 1.5, 5},    {121, 1.5, 182}, {361, 1.5, 542},
        {2, 1.25, 3},  {1, 1.25, 1},   {3, 1.25, 4},    {364, 1.25, 455},
        {-1, 1.5, -2}, {-0.2, 1.0, 0}, {0, 2.0, 0},     {363, 1.5, 545},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(board::scaled(c.v, c.scale), c.expected) << c.v << " x " << c.scale;
    }
}

}  // namespace
