// followHighContrast: the setting's changes handed to the board and the window's palette.
#include "qt/high_contrast_window.h"

#include <QApplication>
#include <QEvent>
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

// Hands the setting's changes to the board and the window, and while it is on
// the application palette's too: a desktop that switches its colour scheme
// may tell the palette after the setting.
class HighContrastFollower : public QObject {
  public:
    HighContrastFollower(QWidget& window, BoardCanvas& canvas)
        : QObject(&window),
          window_(window),
          canvas_(canvas),
          everyday_(window.palette()),
          setting_(new HighContrastSetting([this](bool on) { follow(on); }, this)) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::ApplicationPaletteChange &&
            setting_->isOn()) {
            follow(true);
        }
        return false;
    }

  private:
    void follow(bool on) {
        if (!on) {
            window_.setPalette(everyday_);
            canvas_.setHighContrast(std::nullopt);
            return;
        }
        const board::SystemColours colours =
            highContrastColours(QApplication::palette(), QApplication::style()->standardPalette());
        // The window's text (the info text, the options) in the board's mended pair.
        const board::SystemColours scheme = board::highContrastScheme(colours);
        QPalette palette = everyday_;
        palette.setColor(QPalette::Window, toQColor(scheme.window));
        palette.setColor(QPalette::WindowText, toQColor(scheme.windowText));
        window_.setPalette(palette);
        canvas_.setHighContrast(colours);
    }

    QWidget& window_;
    BoardCanvas& canvas_;
    const QPalette everyday_;  // the window's own, restored when high contrast goes off
    HighContrastSetting* setting_;
};

}  // namespace

board::SystemColours highContrastColours(const QPalette& palette, const QPalette& standard) {
    if (palette == standard) return kFallbackHighContrast;
    return {rgbOf(palette.color(QPalette::Window)), rgbOf(palette.color(QPalette::WindowText)),
            rgbOf(palette.color(QPalette::Highlight)),
            rgbOf(palette.color(QPalette::HighlightedText))};
}

void followHighContrast(QWidget& window, BoardCanvas& canvas) {
    new HighContrastFollower(window, canvas);  // owned by the window
}

}  // namespace qt
