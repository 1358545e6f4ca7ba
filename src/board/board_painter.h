// Painting the whole board from the game state into an image of device pixels.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <optional>

#include "game/game_state.h"

namespace board {

namespace colours {
inline const QColor kCanvas{255, 255, 255};
inline const QColor kSelectedCell{180, 220, 255};
inline const QColor kWrongCell{255, 200, 200};
inline const QColor kGivenCell{230, 230, 230};
inline const QColor kPeerCell{235, 242, 250};  // the selected cell's row, column and box
inline const QColor kPlainCell{255, 255, 255};
inline const QColor kGivenDigit{0, 0, 0};
inline const QColor kRevealedDigit{32, 128, 32};
inline const QColor kPlayerDigit{0, 80, 192};
inline const QColor kThinLine{160, 160, 160};
inline const QColor kThickLine{0, 0, 0};
}  // namespace colours

// A blank canvas image for a display scale (1.0 at 96 dpi): 364 units wide and
// high in device pixels, carrying the display's resolution so that fonts given
// in points come out at the display's size.
QImage boardImage(double displayScale);

// Repaints everything: cell backgrounds, digits, thin then thick lines.  The
// digit font is given in points and converted with the image's resolution.
// Returns the uiScale used (image width / 364), or nothing when the image
// cannot be painted on, in which case it is left as it was.
std::optional<double> drawBoard(QImage& image, const game::GameState& state,
                                const QFont& digitFont);

// The background of a cell, by the first rule that holds: selected, marked
// wrong, given, in the selected cell's row, column or box, else plain.
QColor cellBackground(const game::GameState& state, std::int64_t cell);

// The digit's colour follows the cell's kind alone.
QColor digitColour(std::int64_t kind);

}  // namespace board
