// The board picture drawn with QPainter into an image of device pixels:
// rectangles filled, digits in transparent text at the positions the
// picture's rules give for the measured text.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <cstdint>

#include "board/board_picture.h"

namespace qt {

inline QColor toQColor(board::Rgb colour) {
    return {colour.red, colour.green, colour.blue};
}

// A blank canvas image for a display of dpi dots per inch (96 at 100 %): 364
// units wide and high in device pixels, carrying the display's resolution so
// that fonts given in points come out at the display's size.
QImage boardImage(std::int64_t dpi);

// Draws every step of the picture, in order, into the image.  The digit font
// is given in points and converted with the image's resolution.  False when
// the image cannot be painted on; it is left as it was then.
bool renderBoardPicture(QImage& image, const board::BoardPicture& picture, const QFont& digitFont);

}  // namespace qt
