// The board widget at the display scale the test runs with: the image it
// keeps and shows, and how presses and keys become board events.
#include "board/board_canvas.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>
#include <cmath>
#include <vector>

#include "board/board_painter.h"
#include "qt_application.h"

namespace {

using board::BoardEvent;
using board::BoardEventKind;

class BoardCanvasTest : public ::testing::Test {
  protected:
    // The handler appends to events, so a test sees exactly what the canvas reported. The
    // activation request matters for the tests that use keyboard focus. A fatal failure here makes
    // GoogleTest skip the test body.
    void SetUp() override {
        window.resize(400, 400);
        canvas.setGeometry(30, 30, 364, 364);
        canvas.setEventHandler([this](const BoardEvent& event) { events.push_back(event); });
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Asked of the canvas on each call, so the expected values follow the display scale of the run
    // instead of a fixed number.
    double ratio() const { return canvas.devicePixelRatioF(); }

    // The position is in logical pixels relative to the canvas. sendEvent delivers synchronously
    // and does not take ownership, so the event can live on the stack and events is up to date on
    // return. It also bypasses Qt's search for the widget under the pointer, so positions outside
    // the canvas arrive too.
    void sendMouse(QEvent::Type type, Qt::MouseButton button, QPointF logical) {
        QMouseEvent event(type, logical, canvas.mapToGlobal(logical), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(&canvas, &event);
    }

    // The order of these members matters. The canvas is a child of window but not on the heap, so
    // it must be destroyed first, which detaches it; otherwise the window's destructor would
    // delete it. The font must exist before the canvas is built from it.
    QWidget window;
    QFont font{QStringLiteral("DejaVu Sans"), 16, QFont::Bold};
    board::BoardCanvas canvas{font, &window};
    std::vector<BoardEvent> events;
};

TEST_F(BoardCanvasTest, KeepsAndShowsAnImageOfItsDevicePixels) {
    game::GameState state;
    state.puzzleLoaded = 1;
    state.selectedCell = 12;
    state.values[12] = 6;
    state.wrongMarks[30] = 1;
    canvas.drawBoard(state);

    // The scale is taken from the rounded side, not from the ratio. At a ratio of 1.1, 400.4
    // becomes 400 pixels and the scale is 400 / 364, slightly below 1.1.
    const int side = static_cast<int>(std::lround(364 * ratio()));
    ASSERT_EQ(canvas.image().width(), side);
    ASSERT_EQ(canvas.image().height(), side);
    EXPECT_DOUBLE_EQ(canvas.uiScale(), side / 364.0);

    // The reference is painted by the free drawing function into a fresh image, so the widget's
    // kept image has to match that function's output.
    QImage expected = board::boardImage(ratio());
    board::drawBoard(expected, state, font);
    EXPECT_EQ(canvas.image(), expected);

    // A redraw shows the kept image pixel for pixel.
    const QImage shown = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), expected.size());
    EXPECT_EQ(shown, expected);
}

// Each x is divided by the ratio and must come back whole. At 1.25, device pixel 83 is logical
// 66.4; a canvas that cut this to 66 would report 82.5.
TEST_F(BoardCanvasTest, LeftPressesReportDevicePixels) {
    const double devicePixels[] = {1, 2, 3, 81, 83, 361, 455, 722, 723};
    for (const double x : devicePixels) {
        events.clear();
        const QPointF logical(x / ratio(), 100 / ratio());
        sendMouse(QEvent::MouseButtonPress, Qt::LeftButton, logical);
        ASSERT_EQ(events.size(), 1u) << x;
        EXPECT_EQ(events[0].kind, BoardEventKind::LeftPress);
        EXPECT_DOUBLE_EQ(events[0].x, x);
        EXPECT_DOUBLE_EQ(events[0].y, 100);
    }
}

// Qt delivers the second press of a quick double click as a double-click event in place of a
// press. It has to count as a press, or fast clicking would lose every other one.
TEST_F(BoardCanvasTest, DoubleClickPressesAndOtherButtonsAreIgnored) {
    sendMouse(QEvent::MouseButtonDblClick, Qt::LeftButton, {50, 60});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, BoardEventKind::LeftPress);
    // Positions are reported as whole device pixels: at 1.25, logical 50 is 62.5 and becomes 63.
    EXPECT_DOUBLE_EQ(events[0].x, std::round(50 * ratio()));

    events.clear();
    sendMouse(QEvent::MouseButtonPress, Qt::RightButton, {50, 60});
    sendMouse(QEvent::MouseButtonPress, Qt::MiddleButton, {50, 60});
    sendMouse(QEvent::MouseButtonRelease, Qt::LeftButton, {50, 60});
    EXPECT_TRUE(events.empty());
}

TEST_F(BoardCanvasTest, TakesTheFocusWhenClicked) {
    QWidget other(&window);
    other.setFocusPolicy(Qt::StrongFocus);
    other.setFocus();
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(canvas.hasFocus());
}

// Some keys carry text as well. Backspace brings "\b" but must yield just the key event, and
// Return brings "\r" but must yield nothing. Digits must arrive as characters alone, or one press
// would be reported twice.
TEST_F(BoardCanvasTest, KeysBecomeVirtualKeysAndTypedCharacters) {
    struct Case {
        Qt::Key key;
        QString text;
        Qt::KeyboardModifiers modifiers;
        std::vector<std::pair<BoardEventKind, int>> expected;
    };
    const auto key = BoardEventKind::KeyPress;
    const auto character = BoardEventKind::Character;
    const Case cases[] = {
        {Qt::Key_Left, {}, {}, {{key, 37}}},
        {Qt::Key_Up, {}, {}, {{key, 38}}},
        {Qt::Key_Right, {}, {}, {{key, 39}}},
        {Qt::Key_Down, {}, {}, {{key, 40}}},
        {Qt::Key_Backspace, QStringLiteral("\b"), {}, {{key, 8}}},
        {Qt::Key_Delete, {}, {}, {{key, 46}}},
        {Qt::Key_7, QStringLiteral("7"), {}, {{character, '7'}}},
        {Qt::Key_3, QStringLiteral("3"), Qt::KeypadModifier, {{character, '3'}}},
        {Qt::Key_Space, QStringLiteral(" "), {}, {{character, ' '}}},
        {Qt::Key_A, QStringLiteral("a"), {}, {{character, 'a'}}},
        {Qt::Key_Return, QStringLiteral("\r"), {}, {}},
        {Qt::Key_F1, {}, {}, {}},
    };
    canvas.setFocus();
    for (const Case& c : cases) {
        events.clear();
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.text);
        QApplication::sendEvent(&canvas, &press);
        // Kinds and codes are gathered in order and compared as a whole list, so a surplus event
        // fails the case just as a missing one does.
        std::vector<std::pair<BoardEventKind, int>> seen;
        for (const BoardEvent& event : events) seen.emplace_back(event.kind, event.code);
        EXPECT_EQ(seen, c.expected) << "key " << c.key;
    }
}

}  // namespace
