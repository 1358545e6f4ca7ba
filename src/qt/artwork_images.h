// The compiled-in artwork as Qt images: the decoded logo and the program icon.
#pragma once

#include <QIcon>
#include <QImage>

#include "artwork/png_decoder.h"

namespace qt {

// A copy of decoded RGBA pixels; a null QImage for a null image.
QImage toQImage(const artwork::RgbaImage& image);

// The program icon in every size it is drawn at (16 to 256 pixels).
QIcon programIcon();

}  // namespace qt
