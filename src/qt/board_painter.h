// Renders the board picture with QPainter into an image of device pixels.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <optional>

#include "board/board_picture.h"
#include "game/game_state.h"

namespace qt {

inline QColor toQColor(board::Rgb colour) {
    return {colour.red, colour.green, colour.blue};
}

// A blank canvas image for a display scale (1.0 at 96 dpi): 364 units wide and
// high in device pixels, carrying the display's resolution so that fonts given
// in points come out at the display's size.
QImage boardImage(double displayScale);

// drawBoard into the image: the picture for the image's size, rendered step by
// step.  The digit font is given in points and converted with the image's
// resolution.  Returns the picture's uiScale, or nothing when the image cannot
// be painted on, in which case it is left as it was.
std::optional<double> paintBoard(QImage& image, const game::GameState& state,
                                 const QFont& digitFont);

}  // namespace qt
