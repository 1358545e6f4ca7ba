// The board widget: shows the last painted image, reports presses and keys.
#include "board/board_canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "board/board_geometry.h"
#include "board/board_keys.h"
#include "board/board_painter.h"

namespace board {
namespace {

constexpr char32_t kFirstCharacter = 32;  // control characters are not typed characters

}  // namespace

BoardCanvas::BoardCanvas(const QFont& digitFont, QWidget* parent)
    : QWidget(parent), digitFont_(digitFont) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardCanvas::drawBoard(const game::GameState& state) {
    const double displayScale = devicePixelRatioF();
    const auto side = static_cast<int>(std::lround(kCanvasUnits * displayScale));
    if (image_.width() != side) image_ = boardImage(displayScale);
    if (const auto scale = board::drawBoard(image_, state, digitFont_)) uiScale_ = *scale;
    update();
}

void BoardCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (image_.isNull()) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    // The image is in device pixels, so this maps it one to one onto the screen.
    painter.drawImage(QRectF(rect()), image_);
}

void BoardCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        leftPress(event);
    } else {
        QWidget::mousePressEvent(event);
    }
}

// A double click selects its cell like a single press.
void BoardCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void BoardCanvas::leftPress(QMouseEvent* event) {
    // The window system reports whole device pixels; Qt hands them on in
    // logical coordinates, so scale back and round off the division's error.
    const double ratio = devicePixelRatioF();
    send(BoardEvent::leftPress(std::round(event->position().x() * ratio),
                               std::round(event->position().y() * ratio)));
}

void BoardCanvas::keyPressEvent(QKeyEvent* event) {
    bool used = false;
    if (const int virtualKey = virtualKeyOf(event->key())) {
        send(BoardEvent::keyPress(virtualKey));
        used = true;
    }
    // A key that types a character reports it after the key itself.
    const auto typed = event->text().toUcs4();
    if (!typed.isEmpty() && typed.front() >= kFirstCharacter) {
        send(BoardEvent::character(static_cast<int>(typed.front())));
        used = true;
    }
    if (!used) QWidget::keyPressEvent(event);
}

void BoardCanvas::send(const BoardEvent& event) {
    if (onEvent_) onEvent_(event);
}

}  // namespace board
