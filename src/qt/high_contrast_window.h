// The game window under the desktop's high-contrast setting: the colours the
// board and the window take from the application's palette, and the switch
// between them and the window's own colours as the setting changes.
#pragma once

#include <QPalette>

#include "board/high_contrast_scheme.h"

class QWidget;

namespace qt {

class BoardCanvas;

// The scheme when no desktop theme has given the application a palette: the
// standard palette is the style's everyday grey, which was never chosen for
// contrast; black on white with a deep purple selection is.
inline constexpr board::SystemColours kFallbackHighContrast{
    {255, 255, 255}, {0, 0, 0}, {55, 0, 110}, {255, 255, 255}};

// The palette's Window, WindowText, Highlight and HighlightedText, or the
// fallback while the palette is still the style's standard one.
board::SystemColours highContrastColours(const QPalette& palette, const QPalette& standard);

// From now on the board and the window's background and text follow the
// desktop's setting (HighContrastSetting); switched off, they are exactly as
// before.
void followHighContrast(QWidget& window, BoardCanvas& canvas);

}  // namespace qt
