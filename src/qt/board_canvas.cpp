// The board widget: shows the last painted image; presses and keys go to the
// board input.
#include "qt/board_canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "board/board_geometry.h"
#include "board/board_input.h"
#include "layout/logical_units.h"
#include "qt/board_accessible.h"
#include "qt/board_renderer.h"
#include "qt/qt_keys.h"

namespace qt {

BoardCanvas::BoardCanvas(game::Game& game, const QFont& digitFont, QWidget* parent)
    : QWidget(parent), game_(game), digitFont_(digitFont) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    installBoardAccessibility();
}

void BoardCanvas::drawBoard() {
    // Qt's device pixel ratio is the display scale; 96 dpi is 100 %.
    const std::int64_t dpi = std::lround(layout::kLogicalDpi * devicePixelRatioF());
    if (dpi != imageDpi_) {
        image_ = boardImage(dpi);
        imageDpi_ = dpi;
    }
    const board::BoardPicture picture =
        board::boardPicture(game_.state, image_.width(), image_.height(), highContrast_);
    if (renderBoardPicture(image_, picture, digitFont_)) uiScale_ = picture.uiScale;
    update();
    // Every change of the game ends in this repaint, so this is where it is announced.
    announceBoardChanges(*this, announcer_.update(game_.state));
}

void BoardCanvas::setHighContrast(const std::optional<board::SystemColours>& colours) {
    highContrast_ = colours;
    drawBoard();
}

// Qt announces the canvas itself after this handler; the selected cell is
// announced once that is done, so that a screen reader ends on the cell.
void BoardCanvas::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus()) announceSelectedCell(*this);
        },
        Qt::QueuedConnection);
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
        painter.fillRect(rect(), toQColor(board::colours::kCanvas));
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
    if (const auto cell = board::cellAt(x, y, uiScale_)) report(board::BoardEvent::press(*cell));
}

// Every key pressed on the board ends here: the board's keys and typed
// characters go to the board input, the rest does nothing and goes no further.
void BoardCanvas::keyPressEvent(QKeyEvent* event) {
    if (const int virtualKey = virtualKeyOf(event->key())) {
        report(board::BoardEvent::keyPress(virtualKey));
    }
    // A key that types a character reports it after the key itself.
    const auto typed = event->text().toUcs4();
    if (!typed.isEmpty()) {
        if (const auto character = board::typedCharacter(typed.front())) report(*character);
    }
    event->accept();
}

void BoardCanvas::report(const board::BoardEvent& event) {
    const game::GameState before = game_.state;
    board::handleBoardEvent(game_, event);
    // A key the repaint did not announce (a given refuses it) is heard all the same.
    announceBoardChanges(*this, board::announcementOfEntry(event, before, game_.state));
}

}  // namespace qt
