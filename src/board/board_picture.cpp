// boardPicture: the board's painting rules, as a list of steps in device pixels.
#include "board/board_picture.h"

#include <cmath>

#include "board/board_geometry.h"

namespace board {
namespace {

using core::CellIndex;
using core::DeviceRect;

// Appends steps whose rectangles are given in logical units.
class PictureBuilder {
  public:
    explicit PictureBuilder(BoardPicture& picture) : picture_(picture) {}

    std::int64_t px(double units) const { return scaled(units, picture_.uiScale); }

    void fill(const DeviceRect& rect, Rgb colour) {
        picture_.steps.emplace_back(FilledRect{rect, colour});
    }
    // A rectangle whose edges and size are each scaled on their own.
    void fillUnits(double left, double top, double width, double height, Rgb colour) {
        fill({px(left), px(top), px(width), px(height)}, colour);
    }
    void digit(std::int64_t value, core::DevicePoint anchor, Rgb colour) {
        picture_.steps.emplace_back(
            DigitText{std::to_string(value), anchor, FontRole::Digit, colour});
    }

  private:
    BoardPicture& picture_;
};

void addCell(PictureBuilder& out, const game::GameState& state, CellIndex cell) {
    const double x0 = cellLeft(cell);
    const double y0 = cellTop(cell);
    // Width and height are differences of scaled edges, so cells meet exactly.
    const std::int64_t left = out.px(x0), top = out.px(y0);
    out.fill({left, top, out.px(x0 + kCellUnits) - left, out.px(y0 + kCellUnits) - top},
             cellBackground(state, cell));

    const auto slot = static_cast<std::size_t>(cell);
    if (state.values[slot] == 0) return;
    const double half = kCellUnits / 2.0;
    out.digit(state.values[slot], {out.px(x0 + half), out.px(y0 + half)},
              digitColour(state.kinds[slot]));
}

void addLines(PictureBuilder& out) {
    constexpr int kThinLines[] = {1, 2, 4, 5, 7, 8};
    for (const int k : kThinLines) {
        const double p = kCellUnits * k + kCellAreaOrigin;
        out.fillUnits(p, kCellAreaOrigin, kThinLineUnits, kCellAreaUnits, colours::kThinLine);
        out.fillUnits(kCellAreaOrigin, p, kCellAreaUnits, kThinLineUnits, colours::kThinLine);
    }
    constexpr int kThickLineCount = 4;
    for (int k = 0; k < kThickLineCount; ++k) {
        const double p = kBoxUnits * k + kThickLineStart;
        out.fillUnits(p, kThickLineStart, kThickLineUnits, kThickLineLength, colours::kThickLine);
        out.fillUnits(kThickLineStart, p, kThickLineLength, kThickLineUnits, colours::kThickLine);
    }
}

}  // namespace

BoardPicture boardPicture(const game::GameState& state, std::int64_t imageWidth,
                          std::int64_t imageHeight) {
    BoardPicture picture{uiScaleFor(imageWidth), {}};
    PictureBuilder out(picture);
    out.fill({0, 0, imageWidth, imageHeight}, colours::kCanvas);  // unscaled: the image as it is
    for (CellIndex cell = core::kFirstCell; cell <= core::kLastCell; ++cell) {
        addCell(out, state, cell);
    }
    addLines(out);
    return picture;
}

core::DevicePoint digitTopLeft(const DigitText& digit, double textWidth, double lineHeight) {
    // The halves are kept until the position is cut to whole pixels.
    const double x = static_cast<double>(digit.anchor.x) - textWidth / 2;
    const double y = static_cast<double>(digit.anchor.y) - lineHeight / 2;
    return {static_cast<std::int64_t>(std::trunc(x)), static_cast<std::int64_t>(std::trunc(y))};
}

Rgb cellBackground(const game::GameState& state, CellIndex cell) {
    const auto slot = static_cast<std::size_t>(cell);
    const bool loaded = state.puzzleLoaded != 0;
    if (loaded && cell == state.selectedCell) return colours::kSelectedCell;
    if (state.wrongMarks[slot] != 0) return colours::kWrongCell;
    if (state.kinds[slot] == game::kGiven) return colours::kGivenCell;
    if (loaded && core::sharesUnit(cell, state.selectedCell)) return colours::kPeerCell;
    return colours::kPlainCell;
}

Rgb digitColour(std::int64_t kind) {
    if (kind == game::kGiven) return colours::kGivenDigit;
    if (kind == game::kRevealed) return colours::kRevealedDigit;
    return colours::kPlayerDigit;
}

}  // namespace board
