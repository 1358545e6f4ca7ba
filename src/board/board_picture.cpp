// boardPicture: the board's painting rules, as a list of steps in device pixels.
#include "board/board_picture.h"

#include <cmath>

#include "board/board_geometry.h"
#include "board/high_contrast_cell.h"
#include "board/picture_builder.h"

namespace board {
namespace {

using core::CellIndex;

// Appends the background before the digit, since later steps cover earlier ones. An empty cell
// adds just its background.
void addCell(PictureBuilder& out, const game::GameState& state, CellIndex cell) {
    out.fillCell(cell, cellBackground(state, cell));
    const auto slot = static_cast<std::size_t>(cell);
    if (state.values[slot] == 0) return;
    out.cellDigit(cell, state.values[slot], digitColour(state.kinds[slot]));
}

// The colours are parameters because the high-contrast picture passes one colour for both weights.
// Thin lines are appended first so that thick ones cover them at crossings.
void addLines(PictureBuilder& out, Rgb thin, Rgb thick) {
    // Multiples 3 and 6 belong to the box borders, which the thick lines below cover.
    constexpr int kThinLines[] = {1, 2, 4, 5, 7, 8};
    for (const int k : kThinLines) {
        const double p = kCellUnits * k + kCellAreaOrigin;
        out.fillUnits(p, kCellAreaOrigin, kThinLineUnits, kCellAreaUnits, thin);
        out.fillUnits(kCellAreaOrigin, p, kCellAreaUnits, kThinLineUnits, thin);
    }
    constexpr int kThickLineCount = 4;
    for (int k = 0; k < kThickLineCount; ++k) {
        // Starts at units 1, 121, 241 and 361, one unit before each border.
        const double p = kBoxUnits * k + kThickLineStart;
        out.fillUnits(p, kThickLineStart, kThickLineUnits, kThickLineLength, thick);
        out.fillUnits(kThickLineStart, p, kThickLineLength, kThickLineUnits, thick);
    }
}

}  // namespace

BoardPicture boardPicture(const game::GameState& state, std::int64_t imageWidth,
                          std::int64_t imageHeight,
                          const std::optional<SystemColours>& highContrast) {
    // The steps start out empty and are added through the builder, so their order is the order of
    // the calls below: canvas, cells, lines.
    BoardPicture picture{uiScaleFor(imageWidth), {}};
    PictureBuilder out(picture);
    if (highContrast) {
        // Lines of both weights in the text's colour: thickness alone tells them apart.
        const SystemColours scheme = highContrastScheme(*highContrast);
        out.fill({0, 0, imageWidth, imageHeight}, scheme.window);
        for (CellIndex cell = core::kFirstCell; cell <= core::kLastCell; ++cell) {
            addHighContrastCell(out, state, cell, scheme);
        }
        addLines(out, scheme.windowText, scheme.windowText);
        return picture;
    }
    out.fill({0, 0, imageWidth, imageHeight}, colours::kCanvas);  // unscaled: the image as it is
    for (CellIndex cell = core::kFirstCell; cell <= core::kLastCell; ++cell) {
        addCell(out, state, cell);
    }
    addLines(out, colours::kThinLine, colours::kThickLine);
    return picture;
}

// With the anchor at (22, 22), a width of 13 and a line height of 31, the corner is (15.5, 6.5),
// cut to (15, 6). The cut goes towards zero, so -0.5 becomes 0 and not -1.
core::DevicePoint digitTopLeft(const DigitText& digit, double textWidth, double lineHeight) {
    // The halves are kept until the position is cut to whole pixels.
    const double x = static_cast<double>(digit.anchor.x) - textWidth / 2;
    const double y = static_cast<double>(digit.anchor.y) - lineHeight / 2;
    return {static_cast<std::int64_t>(std::trunc(x)), static_cast<std::int64_t>(std::trunc(y))};
}

Rgb cellBackground(const game::GameState& state, CellIndex cell) {
    const auto slot = static_cast<std::size_t>(cell);
    const bool loaded = state.puzzleLoaded != 0;
    // Tested first because the selected cell also shares a unit with itself and would otherwise be
    // able to fall through to the peer colour. Selection also hides the wrong colour, and a wrong
    // mark hides the given one.
    if (loaded && cell == state.selectedCell) return colours::kSelectedCell;
    if (state.wrongMarks[slot] != 0) return colours::kWrongCell;
    if (state.kinds[slot] == game::kGiven) return colours::kGivenCell;
    if (loaded && core::sharesUnit(cell, state.selectedCell)) return colours::kPeerCell;
    return colours::kPlainCell;
}

// Kinds other than given and revealed fall through to the player's colour.
Rgb digitColour(std::int64_t kind) {
    if (kind == game::kGiven) return colours::kGivenDigit;
    if (kind == game::kRevealed) return colours::kRevealedDigit;
    return colours::kPlayerDigit;
}

}  // namespace board
