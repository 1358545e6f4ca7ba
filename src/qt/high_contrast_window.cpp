// followHighContrast: the setting's changes handed to the board and the window's palette.
#include "qt/high_contrast_window.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

#include "qt/board_canvas.h"
#include "qt/board_renderer.h"
#include "qt/high_contrast_setting.h"

namespace qt {
namespace {

board::Rgb rgbOf(const QColor& colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

}  // namespace

board::SystemColours highContrastColours(const QPalette& palette, const QPalette& standard) {
    if (palette == standard) return kFallbackHighContrast;
    return {rgbOf(palette.color(QPalette::Window)), rgbOf(palette.color(QPalette::WindowText)),
            rgbOf(palette.color(QPalette::Highlight)),
            rgbOf(palette.color(QPalette::HighlightedText))};
}

void followHighContrast(QWidget& window, BoardCanvas& canvas) {
    const QPalette everyday = window.palette();
    const auto follow = [&window, &canvas, everyday](bool on) {
        if (!on) {
            window.setPalette(everyday);
            canvas.setHighContrast(std::nullopt);
            return;
        }
        const board::SystemColours colours =
            highContrastColours(QApplication::palette(), QApplication::style()->standardPalette());
        // The window's text (the info text, the options) in the board's mended pair.
        const board::SystemColours scheme = board::highContrastScheme(colours);
        QPalette palette = everyday;
        palette.setColor(QPalette::Window, toQColor(scheme.window));
        palette.setColor(QPalette::WindowText, toQColor(scheme.windowText));
        window.setPalette(palette);
        canvas.setHighContrast(colours);
    };
    new HighContrastSetting(follow, &window);  // owned by the window
}

}  // namespace qt
