// The board widget at the display scale the test runs with: the image it
// keeps and shows, and how presses and keys reach the game through the board
// input, Tab and Shift+Tab included.
#include "qt/board_canvas.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>
#include <cmath>
#include <vector>

#include "board/board_input.h"
#include "game/recording_view.h"
#include "qt/board_renderer.h"
#include "qt/qt_application.h"

namespace {

class BoardCanvasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window.resize(400, 400);
        canvas.setGeometry(30, 30, 364, 364);
        other.setGeometry(0, 0, 20, 20);
        other.setFocusPolicy(Qt::StrongFocus);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        canvas.drawBoard();
        view.take();
    }

    double ratio() const { return canvas.devicePixelRatioF(); }

    void sendMouse(QEvent::Type type, Qt::MouseButton button, QPointF logical) {
        QMouseEvent event(type, logical, canvas.mapToGlobal(logical), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(&canvas, &event);
    }

    // A puzzle whose every cell is open, with a digit in each.
    void load() {
        game.state.puzzleLoaded = 1;
        for (std::size_t cell = 1; cell <= 81; ++cell) game.state.values[cell] = 5;
    }

    QWidget window;
    QWidget other{&window};
    RecordingView view;
    core::RandomSource random{5};
    game::Game game{{}, view, text::textCatalogue(text::LanguageEdition::English), random, {}};
    QFont font{QStringLiteral("DejaVu Sans"), 16, QFont::Bold};
    qt::BoardCanvas canvas{game, font, &window};
};

TEST_F(BoardCanvasTest, KeepsAndShowsAnImageOfItsDevicePixels) {
    game.state.puzzleLoaded = 1;
    game.state.selectedCell = 12;
    game.state.values[12] = 6;
    game.state.wrongMarks[30] = 1;
    canvas.drawBoard();

    const int side = static_cast<int>(std::lround(364 * ratio()));
    ASSERT_EQ(canvas.image().width(), side);
    ASSERT_EQ(canvas.image().height(), side);
    EXPECT_DOUBLE_EQ(canvas.uiScale(), side / 364.0);

    QImage expected = qt::boardImage(std::lround(96 * ratio()));
    ASSERT_TRUE(qt::renderBoardPicture(
        expected, board::boardPicture(game.state, expected.width(), expected.height()), font));
    EXPECT_EQ(canvas.image(), expected);

    // A redraw shows the kept image pixel for pixel.
    const QImage shown = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), expected.size());
    EXPECT_EQ(shown, expected);
}

// The press arrives in logical coordinates; the canvas hit-tests it in device
// pixels with the scale of its last paint (cellAt has its own table of cases).
TEST_F(BoardCanvasTest, LeftPressesSelectTheCellUnderTheDevicePixel) {
    const double devicePixels[] = {1, 2, 3, 81, 83, 361, 455, 722, 723};
    for (const double x : devicePixels) {
        game.state.selectedCell = 81;
        sendMouse(QEvent::MouseButtonPress, Qt::LeftButton, QPointF(x / ratio(), 100 / ratio()));
        const auto cell = board::cellAt(x, 100, canvas.uiScale());
        EXPECT_EQ(game.state.selectedCell, cell.value_or(81)) << x;
        EXPECT_EQ(view.take().size(), cell ? 1u : 0u) << x;
    }
}

TEST_F(BoardCanvasTest, DoubleClickPressesAndOtherButtonsAreIgnored) {
    sendMouse(QEvent::MouseButtonDblClick, Qt::LeftButton, {50, 60});
    const auto cell =
        board::cellAt(std::round(50 * ratio()), std::round(60 * ratio()), canvas.uiScale());
    ASSERT_TRUE(cell.has_value());
    EXPECT_EQ(game.state.selectedCell, *cell);
    EXPECT_EQ(view.take(), std::vector<std::string>{"repaint"});

    sendMouse(QEvent::MouseButtonPress, Qt::RightButton, {100, 200});
    sendMouse(QEvent::MouseButtonPress, Qt::MiddleButton, {100, 200});
    sendMouse(QEvent::MouseButtonRelease, Qt::LeftButton, {100, 200});
    EXPECT_EQ(game.state.selectedCell, *cell);
    EXPECT_TRUE(view.take().empty());
}

TEST_F(BoardCanvasTest, TakesTheFocusWhenClicked) {
    other.setFocus();
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(canvas.hasFocus());
}

// Each key pressed on cell 41 holding a 5: where the selection and the digit go.
TEST_F(BoardCanvasTest, KeysReachTheGameAsVirtualKeysAndTypedCharacters) {
    struct Case {
        Qt::Key key;
        QString text;
        Qt::KeyboardModifiers modifiers;
        core::CellIndex selected;
        std::int64_t value;  // in cell 41 afterwards
    };
    const Case cases[] = {
        {Qt::Key_Left, {}, {}, 40, 5},
        {Qt::Key_Up, {}, {}, 32, 5},
        {Qt::Key_Right, {}, {}, 42, 5},
        {Qt::Key_Down, {}, {}, 50, 5},
        {Qt::Key_Backspace, QStringLiteral("\b"), {}, 41, 0},
        {Qt::Key_Delete, {}, {}, 41, 0},
        {Qt::Key_7, QStringLiteral("7"), {}, 41, 7},
        {Qt::Key_3, QStringLiteral("3"), Qt::KeypadModifier, 41, 3},
        {Qt::Key_Space, QStringLiteral(" "), {}, 41, 0},
        {Qt::Key_0, QStringLiteral("0"), {}, 41, 0},
        {Qt::Key_A, QStringLiteral("a"), {}, 41, 5},
        {Qt::Key_Return, QStringLiteral("\r"), {}, 41, 5},
        {Qt::Key_F1, {}, {}, 41, 5},
        {Qt::Key_Tab, QStringLiteral("\t"), {}, 41, 5},
        {Qt::Key_Backtab, {}, Qt::ShiftModifier, 41, 5},
    };
    load();
    canvas.setFocus();
    for (const Case& c : cases) {
        game.state.selectedCell = 41;
        game.state.values[41] = 5;
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.text);
        QApplication::sendEvent(&canvas, &press);
        EXPECT_EQ(game.state.selectedCell, c.selected) << "key " << c.key;
        EXPECT_EQ(game.state.values[41], c.value) << "key " << c.key;
        const bool changed = c.selected != 41 || c.value != 5;
        EXPECT_EQ(view.take().size(), changed ? 1u : 0u) << "key " << c.key;
        EXPECT_TRUE(press.isAccepted()) << "key " << c.key;  // nothing goes on to the window
    }
}

// Tab and Shift+Tab on the board are keys it does not use: the focus stays.
TEST_F(BoardCanvasTest, TabAndShiftTabLeaveTheFocusOnTheBoard) {
    canvas.setFocus();
    ASSERT_TRUE(canvas.hasFocus());
    QTest::keyClick(&canvas, Qt::Key_Tab);
    EXPECT_TRUE(canvas.hasFocus());
    QTest::keyClick(&canvas, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(canvas.hasFocus());
    QTest::keyClick(&canvas, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(canvas.hasFocus());
    EXPECT_TRUE(view.take().empty());
}

}  // namespace
