// The high-contrast board: the WCAG 2 contrast formula, the mending of a
// system scheme that falls short, and the picture in the common schemes (white
// on black, black on white, a coloured one) read back cell by cell: what each
// state looks like, a table of the contrasts, and the marks kept inside their
// cells and clear of the lines at every scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/board_geometry.h"
#include "board/board_picture.h"
#include "board/high_contrast_scheme.h"

namespace {

using board::BoardPicture;
using board::DigitText;
using board::FilledRect;
using board::Rgb;
using board::SystemColours;
using core::CellIndex;
using core::DeviceRect;

struct NamedScheme {
    const char* name;
    SystemColours colours;  // window, window text, highlight, highlight text
};

// Windows' High Contrast Black and White, and a dark grey one with a cyan selection.
const NamedScheme kSchemes[] = {
    {"white on black", {{0, 0, 0}, {255, 255, 255}, {26, 235, 255}, {0, 0, 0}}},
    {"black on white", {{255, 255, 255}, {0, 0, 0}, {55, 0, 110}, {255, 255, 255}}},
    {"cyan on grey", {{32, 32, 32}, {255, 255, 255}, {142, 227, 240}, {38, 59, 80}}},
};

TEST(ContrastRatio, FollowsTheWcagFormula) {
    namespace colours = board::colours;
    const Rgb white{255, 255, 255};
    struct Case {
        Rgb a, b;
        double expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, white, 21.0},
        {white, white, 1.0},
        {{119, 119, 119}, white, 4.48},  // the grey that just fails 4.5:1
        // The board's own colours, as measured when high contrast was planned.
        {colours::kSelectedCell, white, 1.44},
        {colours::kSelectedCell, colours::kPeerCell, 1.27},
        {colours::kPeerCell, white, 1.13},
        {colours::kWrongCell, white, 1.46},
        {colours::kGivenCell, white, 1.25},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(board::contrastRatio(c.a, c.b), c.expected, 0.005);
        EXPECT_DOUBLE_EQ(board::contrastRatio(c.a, c.b), board::contrastRatio(c.b, c.a));
    }
}

// Schemes a system may hand over that fall short somewhere: each comes out
// meeting every minimum.
TEST(HighContrastScheme, MendsOnlyWhatFallsShort) {
    struct Case {
        const char* what;
        SystemColours system;
        SystemColours expected;
    };
    const Rgb black{0, 0, 0}, white{255, 255, 255};
    const Case cases[] = {
        {"faint text on light grey",
         {{220, 220, 220}, {120, 120, 120}, {0, 0, 128}, white},
         {{220, 220, 220}, black, {0, 0, 128}, white}},
        {"mid grey window",
         {{119, 119, 119}, {140, 140, 140}, {0, 0, 128}, white},
         {white, black, {0, 0, 128}, white}},
        {"selection as light as the window",
         {white, black, {230, 230, 230}, black},
         {white, black, black, white}},
        {"selection text too faint",
         {black, white, {0, 90, 200}, {200, 200, 255}},
         {black, white, white, black}},
        {"Qt's standard palette",
         {{239, 239, 239}, black, {48, 140, 198}, white},
         {{239, 239, 239}, black, black, {239, 239, 239}}},
    };
    for (const Case& c : cases) {
        const SystemColours scheme = board::highContrastScheme(c.system);
        EXPECT_EQ(scheme, c.expected) << c.what;
        EXPECT_GE(board::contrastRatio(scheme.windowText, scheme.window), board::kTextContrast);
        EXPECT_GE(board::contrastRatio(scheme.highlight, scheme.window), board::kStateContrast);
        EXPECT_GE(board::contrastRatio(scheme.highlightText, scheme.highlight),
                  board::kTextContrast);
    }
    for (const NamedScheme& common : kSchemes) {
        EXPECT_EQ(board::highContrastScheme(common.colours), common.colours) << common.name;
    }
}

// One cell as the picture paints it: its background, what else is filled
// inside it (relative to its top left corner), and its digit.
struct CellLook {
    Rgb background;
    std::vector<FilledRect> marks;
    std::optional<DigitText> digit;
};

CellLook lookAt(const BoardPicture& picture, CellIndex cell) {
    const DeviceRect square = board::cellDeviceRect(cell, picture.uiScale);
    CellLook look;
    bool filled = false;
    for (const board::PaintStep& step : picture.steps) {
        if (const auto* digit = std::get_if<DigitText>(&step)) {
            const auto& at = digit->anchor;
            if (at.x >= square.left && at.x < square.left + square.width && at.y >= square.top &&
                at.y < square.top + square.height) {
                look.digit = *digit;
            }
            continue;
        }
        const auto& fill = std::get<FilledRect>(step);
        const DeviceRect& r = fill.rect;
        if (r == square) {
            look.background = fill.colour;
            filled = true;
        } else if (filled && r.left >= square.left && r.top >= square.top &&
                   r.left + r.width <= square.left + square.width &&
                   r.top + r.height <= square.top + square.height) {
            look.marks.push_back(
                {{r.left - square.left, r.top - square.top, r.width, r.height}, fill.colour});
        }
    }
    return look;
}

// Every state a cell can show, in the first row and on the selected cell 41.
struct Probe {
    const char* state;
    CellIndex cell;
};
const Probe kProbes[] = {
    {"empty", 1},
    {"given", 2},
    {"player's", 3},
    {"revealed", 4},
    {"player's wrong", 5},
    {"revealed wrong", 6},
    {"given by selection", 41},
    {"selected wrong", 42},
    {"empty by selection", 43},
};

game::GameState everyState() {
    game::GameState state;
    state.puzzleLoaded = 1;
    const auto put = [&state](CellIndex cell, std::int64_t value, std::int64_t kind, bool wrong) {
        const auto slot = static_cast<std::size_t>(cell);
        state.values[slot] = value;
        state.kinds[slot] = kind;
        state.wrongMarks[slot] = wrong ? 1 : 0;
    };
    put(2, 5, game::kGiven, false);
    put(3, 3, game::kOpen, false);
    put(4, 7, game::kRevealed, false);
    put(5, 1, game::kOpen, true);
    put(6, 9, game::kRevealed, true);
    put(41, 4, game::kGiven, false);
    put(42, 6, game::kOpen, true);
    state.selectedCell = 42;
    return state;
}

class HighContrastPicture : public ::testing::TestWithParam<NamedScheme> {};

// The table of contrasts, printed for the record: digits and their marks
// against their cells, the selection against the plain cells, the lines
// against the window.  Every state differs from every other by 3:1 or by a
// shape.
TEST_P(HighContrastPicture, EveryStateDiffersByContrastOrShape) {
    const NamedScheme& scheme = GetParam();
    const BoardPicture picture = board::boardPicture(everyState(), 364, 364, scheme.colours);
    std::map<std::string, CellLook> looks;
    for (const Probe& probe : kProbes) looks[probe.state] = lookAt(picture, probe.cell);

    double weakestDigit = 21, weakestMark = 21;
    for (const auto& [state, look] : looks) {
        if (look.digit) {
            weakestDigit =
                std::min(weakestDigit, board::contrastRatio(look.digit->colour, look.background));
        }
        for (const FilledRect& mark : look.marks) {
            weakestMark = std::min(weakestMark, board::contrastRatio(mark.colour, look.background));
        }
    }
    const double selection = board::contrastRatio(looks["selected wrong"].background,
                                                  looks["player's wrong"].background);
    const auto& lastLine = std::get<FilledRect>(picture.steps.back());
    const double lines = board::contrastRatio(lastLine.colour, looks["empty"].background);
    std::printf("%-15s digits %5.2f:1  marks %5.2f:1  selection %5.2f:1  lines %5.2f:1\n",
                scheme.name, weakestDigit, weakestMark, selection, lines);
    EXPECT_GE(weakestDigit, board::kTextContrast);
    EXPECT_GE(weakestMark, board::kStateContrast);
    EXPECT_GE(selection, board::kStateContrast);
    EXPECT_GE(lines, board::kStateContrast);

    // The selection's row, column and box look like any other cell.
    const auto peer = [](const std::string& state) { return state.ends_with("by selection"); };
    for (auto a = looks.begin(); a != looks.end(); ++a) {
        for (auto b = std::next(a); b != looks.end(); ++b) {
            if (peer(a->first) || peer(b->first)) continue;
            const bool contrasted =
                board::contrastRatio(a->second.background, b->second.background) >=
                board::kStateContrast;
            const bool shaped = a->second.marks != b->second.marks ||
                                a->second.digit.has_value() != b->second.digit.has_value();
            EXPECT_TRUE(contrasted || shaped) << a->first << " and " << b->first;
        }
    }
    EXPECT_EQ(looks["empty by selection"].background, looks["empty"].background);
    EXPECT_EQ(looks["given by selection"].marks, looks["given"].marks);
}

// The shapes at 100 %, where a unit is a pixel: a ring for a wrong mark, a bar
// either side of a revealed digit, a bar under the player's.
TEST_P(HighContrastPicture, EachStateHasItsShapeInTheSchemesColours) {
    const SystemColours& c = GetParam().colours;
    const BoardPicture picture = board::boardPicture(everyState(), 364, 364, c);
    const std::vector<DeviceRect> ring = {
        {3, 3, 34, 3}, {3, 34, 34, 3}, {3, 6, 3, 28}, {34, 6, 3, 28}};
    const std::vector<DeviceRect> bars = {{8, 9, 2, 22}, {30, 9, 2, 22}};
    const std::vector<DeviceRect> underline = {{12, 31, 16, 2}};
    const auto join = [](std::vector<DeviceRect> a, const std::vector<DeviceRect>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        CellIndex cell;
        Rgb background, ink;
        std::vector<DeviceRect> shape;
    };
    const Case cases[] = {
        {1, c.window, c.windowText, {}},
        {2, c.window, c.windowText, {}},
        {3, c.window, c.windowText, underline},
        {4, c.window, c.windowText, bars},
        {5, c.window, c.windowText, join(ring, underline)},
        {6, c.window, c.windowText, join(ring, bars)},
        {41, c.window, c.windowText, {}},  // a given, in the selection's box
        {42, c.highlight, c.highlightText, join(ring, underline)},
    };
    for (const Case& k : cases) {
        const CellLook look = lookAt(picture, k.cell);
        EXPECT_EQ(look.background, k.background) << "cell " << k.cell;
        std::vector<DeviceRect> shape;
        for (const FilledRect& mark : look.marks) {
            EXPECT_EQ(mark.colour, k.ink) << "cell " << k.cell;
            shape.push_back(mark.rect);
        }
        EXPECT_EQ(shape, k.shape) << "cell " << k.cell;
        if (look.digit) {
            EXPECT_EQ(look.digit->colour, k.ink) << "cell " << k.cell;
        }
    }
    // The canvas in the window's colour; both weights of line in the text's.
    EXPECT_EQ(std::get<FilledRect>(picture.steps.front()).colour, c.window);
    for (auto step = picture.steps.end() - 20; step != picture.steps.end(); ++step) {
        EXPECT_EQ(std::get<FilledRect>(*step).colour, c.windowText);
    }
}

std::string schemeName(const ::testing::TestParamInfo<NamedScheme>& scheme) {
    std::string name = scheme.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Schemes, HighContrastPicture, ::testing::ValuesIn(kSchemes), schemeName);

bool overlaps(const DeviceRect& a, const DeviceRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// At every scale each mark lies inside its cell, clear of every grid line and
// of the other marks, the ring being the largest: nothing reaches a neighbour
// or merges into a line.
TEST(HighContrastMarks, StayInsideTheirCellsClearOfLinesAtEveryScale) {
    for (const std::int64_t side : {364, 455, 546, 728}) {
        const BoardPicture picture =
            board::boardPicture(everyState(), side, side, kSchemes[0].colours);
        const std::vector<board::PaintStep> lineSteps(picture.steps.end() - 20,
                                                      picture.steps.end());
        std::size_t fills = 1 + 81 + lineSteps.size();
        for (const board::PaintStep& step : picture.steps) {
            fills -= std::holds_alternative<FilledRect>(step) ? 1 : 0;
        }
        for (const Probe& probe : kProbes) {
            const DeviceRect square = board::cellDeviceRect(probe.cell, picture.uiScale);
            const CellLook look = lookAt(picture, probe.cell);
            fills += look.marks.size();
            for (std::size_t i = 0; i < look.marks.size(); ++i) {
                DeviceRect mark = look.marks[i].rect;
                mark.left += square.left;
                mark.top += square.top;
                EXPECT_GT(mark.width, 0) << side << " " << probe.state;
                EXPECT_GT(mark.height, 0) << side << " " << probe.state;
                for (const board::PaintStep& line : lineSteps) {
                    EXPECT_FALSE(overlaps(mark, std::get<FilledRect>(line).rect))
                        << side << " " << probe.state << " mark " << i;
                }
                for (std::size_t j = i + 1; j < look.marks.size(); ++j) {
                    EXPECT_FALSE(overlaps(look.marks[i].rect, look.marks[j].rect))
                        << side << " " << probe.state << " marks " << i << ", " << j;
                }
            }
        }
        EXPECT_EQ(fills, 0u) << side << ": a fill lies outside every cell";
    }
}

}  // namespace
