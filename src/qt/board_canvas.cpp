// The board widget: shows the last painted image; presses and keys go to the
// board input.
#include "qt/board_canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "board/board_geometry.h"
#include "board/board_input.h"
#include "qt/board_painter.h"
#include "qt/qt_keys.h"

namespace qt {
namespace {

constexpr char32_t kFirstCharacter = 32;  // control characters are not typed characters

}  // namespace

BoardCanvas::BoardCanvas(game::Game& game, const QFont& digitFont, QWidget* parent)
    : QWidget(parent), game_(game), digitFont_(digitFont) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardCanvas::drawBoard() {
    const double displayScale = devicePixelRatioF();
    const auto side = static_cast<int>(std::lround(board::kCanvasUnits * displayScale));
    if (image_.width() != side) image_ = boardImage(displayScale);
    if (const auto scale = paintBoard(image_, game_.state, digitFont_)) uiScale_ = *scale;
    update();
}

// Tab and Shift+Tab would move the focus off the board before any key handler
// saw them; on the board they are keys like any other the board does not use.
bool BoardCanvas::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            keyPressEvent(static_cast<QKeyEvent*>(event));
            return true;
        }
    }
    return QWidget::event(event);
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
    const double x = std::round(event->position().x() * ratio);
    const double y = std::round(event->position().y() * ratio);
    if (const auto cell = board::cellAt(x, y, uiScale_)) {
        board::handleBoardEvent(game_, board::BoardEvent::press(*cell));
    }
}

// Every key pressed on the board ends here: the board's keys and typed
// characters go to the board input, the rest does nothing and goes no further.
void BoardCanvas::keyPressEvent(QKeyEvent* event) {
    if (const int virtualKey = virtualKeyOf(event->key())) {
        board::handleBoardEvent(game_, board::BoardEvent::keyPress(virtualKey));
    }
    // A key that types a character reports it after the key itself.
    const auto typed = event->text().toUcs4();
    if (!typed.isEmpty() && typed.front() >= kFirstCharacter) {
        board::handleBoardEvent(game_,
                                board::BoardEvent::character(static_cast<int>(typed.front())));
    }
    event->accept();
}

}  // namespace qt
