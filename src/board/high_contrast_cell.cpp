// addHighContrastCell: the cell's fill, marks and digit in two colours.
#include "board/high_contrast_cell.h"

namespace board {
namespace {

// Mark edges in logical units from the cell's top left corner.
constexpr double kRingOuter = 3, kRingInner = 6, kRingFarInner = 34, kRingFarOuter = 37;
// The side bars span 8..10 and 30..32 across, within the ring's inner edges at 6 and 34, so a ring
// and bars in one cell do not touch.
constexpr double kBarTop = 9, kBarBottom = 31;
constexpr double kLeftBar = 8, kRightBar = 30, kBarWidth = 2;
constexpr double kUnderlineLeft = 12, kUnderlineRight = 28;
// Ends one unit above the ring's lower strip, which starts at 34, so both stay distinct.
constexpr double kUnderlineTop = 31, kUnderlineBottom = 33;

class CellMarks {
  public:
    CellMarks(PictureBuilder& out, core::CellIndex cell, Rgb ink)
        : out_(out), x0_(cellLeft(cell)), y0_(cellTop(cell)), ink_(ink) {}

    // The top and bottom strips run the full width from 3 to 37; the sides fill just the gap from
    // 6 to 34, so the corners are not painted twice.
    void ring() {
        mark(kRingOuter, kRingOuter, kRingFarOuter, kRingInner);
        mark(kRingOuter, kRingFarInner, kRingFarOuter, kRingFarOuter);
        mark(kRingOuter, kRingInner, kRingInner, kRingFarInner);
        mark(kRingFarInner, kRingInner, kRingFarOuter, kRingFarInner);
    }
    void sideBars() {
        mark(kLeftBar, kBarTop, kLeftBar + kBarWidth, kBarBottom);
        mark(kRightBar, kBarTop, kRightBar + kBarWidth, kBarBottom);
    }
    void underline() { mark(kUnderlineLeft, kUnderlineTop, kUnderlineRight, kUnderlineBottom); }

  private:
    // Takes edges, not sizes, relative to the cell's corner. In cell 1, whose corner is at 2, the
    // underline runs from 14 to 30.
    void mark(double left, double top, double right, double bottom) {
        out_.fillBetween(x0_ + left, y0_ + top, x0_ + right, y0_ + bottom, ink_);
    }

    PictureBuilder& out_;
    double x0_, y0_;
    Rgb ink_;
};

}  // namespace

// Shapes replace colours here: a ring for a wrong mark, side bars for a revealed digit, an
// underline for a player's digit and nothing extra for a given. Selection swaps in the highlight
// pair.
void addHighContrastCell(PictureBuilder& out, const game::GameState& state, core::CellIndex cell,
                         const SystemColours& scheme) {
    const auto slot = static_cast<std::size_t>(cell);
    const bool selected = state.puzzleLoaded != 0 && cell == state.selectedCell;
    const Rgb ink = selected ? scheme.highlightText : scheme.windowText;
    out.fillCell(cell, selected ? scheme.highlight : scheme.window);

    CellMarks marks(out, cell, ink);
    // Comes before the test for an empty cell, so a mark shows even without a digit.
    if (state.wrongMarks[slot] != 0) marks.ring();
    const std::int64_t value = state.values[slot];
    if (value == 0) return;
    if (state.kinds[slot] == game::kRevealed) {
        marks.sideBars();
    } else if (state.kinds[slot] != game::kGiven) {
        marks.underline();
    }
    out.cellDigit(cell, value, ink);
}

}  // namespace board
