// Appends a board picture's steps, given in logical units, in device pixels:
// shared by the board's painting rules and its high-contrast ones.
#pragma once

#include <string>

#include "board/board_geometry.h"
#include "board/board_picture.h"

namespace board {

class PictureBuilder {
  public:
    explicit PictureBuilder(BoardPicture& picture) : picture_(picture) {}

    std::int64_t px(double units) const { return scaled(units, picture_.uiScale); }

    void fill(const core::DeviceRect& rect, Rgb colour) {
        picture_.steps.emplace_back(FilledRect{rect, colour});
    }
    // A rectangle whose edges and size are each scaled on their own.
    void fillUnits(double left, double top, double width, double height, Rgb colour) {
        fill({px(left), px(top), px(width), px(height)}, colour);
    }
    // A rectangle between two scaled corners, so that shapes built of several
    // rectangles meet exactly at every scale.
    void fillBetween(double left, double top, double right, double bottom, Rgb colour) {
        fill({px(left), px(top), px(right) - px(left), px(bottom) - px(top)}, colour);
    }
    // A cell's whole square; width and height are differences of scaled
    // edges, so cells meet exactly.
    void fillCell(core::CellIndex cell, Rgb colour) {
        fillBetween(cellLeft(cell), cellTop(cell), cellLeft(cell) + kCellUnits,
                    cellTop(cell) + kCellUnits, colour);
    }
    // A digit anchored on its cell's centre.
    void cellDigit(core::CellIndex cell, std::int64_t value, Rgb colour) {
        const double half = kCellUnits / 2.0;
        const core::DevicePoint anchor{px(cellLeft(cell) + half), px(cellTop(cell) + half)};
        picture_.steps.emplace_back(
            DigitText{std::to_string(value), anchor, FontRole::Digit, colour});
    }

  private:
    BoardPicture& picture_;
};

}  // namespace board
