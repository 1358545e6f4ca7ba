// renderBoardPicture: one QPainter call per painted step.
#include "qt/board_renderer.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "board/board_geometry.h"
#include "layout/logical_units.h"

namespace qt {
namespace {

constexpr double kInchesPerMeter = 0.0254;

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// The point size converted to whole pixels with the image's resolution, the
// way the display would size a character height.
QFont deviceFont(const QFont& font, const QImage& image) {
    if (font.pointSize() <= 0) return font;  // already given in pixels
    QFont device(font);
    device.setPixelSize(
        static_cast<int>(layout::fontPixelHeight(font.pointSize(), image.logicalDpiY())));
    return device;
}

// The picture's 64-bit device pixels meet Qt's int rectangles here (the canvas
// is far below 2^31 pixels).
QRect toQRect(const core::DeviceRect& rect) {
    return {static_cast<int>(rect.left), static_cast<int>(rect.top), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

void drawDigit(QPainter& painter, const board::DigitText& digit) {
    const QString text = QString::fromStdString(digit.text);
    const QFontMetricsF metrics(painter.font());
    const core::DevicePoint at =
        board::digitTopLeft(digit, metrics.horizontalAdvance(text), metrics.height());
    // QPainter places text by its baseline, one whole-pixel ascent below the line box's top.
    const int baseline = static_cast<int>(at.y) + QFontMetrics(painter.font()).ascent();
    painter.setPen(toQColor(digit.colour));
    painter.drawText(QPoint(static_cast<int>(at.x), baseline), text);
}

}  // namespace

QImage boardImage(std::int64_t dpi) {
    const auto side = static_cast<int>(layout::toDevice(board::kCanvasUnits, dpi));
    QImage image(side, side, QImage::Format_RGB32);
    const auto dotsPerMeter =
        static_cast<int>(std::lround(static_cast<double>(dpi) / kInchesPerMeter));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(toQColor(board::colours::kCanvas));
    return image;
}

bool renderBoardPicture(QImage& image, const board::BoardPicture& picture, const QFont& digitFont) {
    QPainter painter;
    if (image.isNull() || !painter.begin(&image)) return false;
    // The only font role is the digit font; text is drawn transparently.
    painter.setFont(deviceFont(digitFont, image));
    painter.setBackgroundMode(Qt::TransparentMode);
    for (const board::PaintStep& step : picture.steps) {
        std::visit(Overloaded{[&](const board::FilledRect& fill) {
                                  painter.fillRect(toQRect(fill.rect), toQColor(fill.colour));
                              },
                              [&](const board::DigitText& digit) { drawDigit(painter, digit); }},
                   step);
    }
    painter.end();
    return true;
}

}  // namespace qt
