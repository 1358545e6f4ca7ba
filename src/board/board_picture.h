// What the board shows, worked out once for every front end: from the game
// state and the canvas's size in device pixels, the ordered list of filled
// rectangles and digits that make up the board.  A front end only renders it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "board/high_contrast_scheme.h"
#include "core/device_geometry.h"
#include "core/rgb.h"
#include "game/game_state.h"

namespace board {

using core::packedRgb;
using core::Rgb;

namespace colours {
inline constexpr Rgb kCanvas{255, 255, 255};
inline constexpr Rgb kSelectedCell{180, 220, 255};
inline constexpr Rgb kWrongCell{255, 200, 200};
inline constexpr Rgb kGivenCell{230, 230, 230};
inline constexpr Rgb kPeerCell{235, 242, 250};  // the selected cell's row, column and box
inline constexpr Rgb kPlainCell{255, 255, 255};
inline constexpr Rgb kGivenDigit{0, 0, 0};
inline constexpr Rgb kRevealedDigit{32, 128, 32};
inline constexpr Rgb kPlayerDigit{0, 80, 192};
inline constexpr Rgb kThinLine{160, 160, 160};
inline constexpr Rgb kThickLine{0, 0, 0};
}  // namespace colours

// The fonts a picture names; the front end owns the font objects.
enum class FontRole {
    Digit,  // digitFont
};

// digitFont: this face at this size, normal weight, no style flags; the
// height in pixels follows the display's vertical DPI (layout::fontPixelHeight).
inline constexpr const char* kDigitFontFace = "Arial Black";
inline constexpr std::int64_t kDigitFontPoints = 16;

// A rectangle filled with one colour; the front end clips it to the image.
struct FilledRect {
    core::DeviceRect rect;
    Rgb colour;
    friend bool operator==(const FilledRect&, const FilledRect&) = default;
};

// A digit centred on an anchor in device pixels.  The front end measures the
// text in the role's font and draws it transparently (glyphs only) with the
// top left corner of its line box at digitTopLeft.
struct DigitText {
    std::string text;  // the digit's decimal text, "1".."9"
    core::DevicePoint anchor;
    FontRole font = FontRole::Digit;
    Rgb colour;
    friend bool operator==(const DigitText&, const DigitText&) = default;
};

using PaintStep = std::variant<FilledRect, DigitText>;

// Everything one paint puts on the canvas, in painting order: the whole
// image in white; per cell 1..81 its background, then its digit if it has
// one; the thin lines; the thick lines.  Later steps cover earlier ones.
struct BoardPicture {
    double uiScale = 1.0;  // device pixels per logical unit, for hit-testing
    std::vector<PaintStep> steps;
};

// The picture drawBoard puts on a canvas image of imageWidth x imageHeight
// device pixels: uiScale = imageWidth / 364; cells, digits and lines at their
// scaled positions.  Reads the state, changes nothing.  With the system's
// high-contrast colours the same places are painted in them, and the states
// get their shapes (addHighContrastCell); without, in the colours above.
BoardPicture boardPicture(const game::GameState& state, std::int64_t imageWidth,
                          std::int64_t imageHeight,
                          const std::optional<SystemColours>& highContrast = std::nullopt);

// Where to draw a digit: the anchor less half the measured text width and line
// height (the font's line height, not the ink), worked out in floating point
// and then cut to whole pixels by dropping the fractions.
core::DevicePoint digitTopLeft(const DigitText& digit, double textWidth, double lineHeight);

// The background of a cell, by the first rule that holds: selected, marked
// wrong, given, in the selected cell's row, column or box, else plain.  Only
// with a puzzle loaded is anything selected or highlighted.
Rgb cellBackground(const game::GameState& state, core::CellIndex cell);

// A digit's colour follows the cell's kind alone.
Rgb digitColour(std::int64_t kind);

}  // namespace board
