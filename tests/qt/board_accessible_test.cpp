// The board canvas through Qt's accessibility interfaces, as the platform
// bridge reads it: the table of 81 named cells, the focus and selection
// states, the cells' rectangles and the names after each game change.  The
// events reach no bridge offscreen; screen_reader_check.py sees them over AT-SPI.
#include "qt/board_accessible.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QMessageBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "qt/board_canvas.h"
#include "ui_support.h"

namespace {

using text::LanguageEdition;

// The whole suite runs once for each language edition, with real mouse and key events on a started
// window. Members are destroyed in reverse order, so the window goes first, while the directories
// and the random source it was started with still exist.
class BoardAccessibility : public ::testing::TestWithParam<LanguageEdition> {
  protected:
    TempDirectory programDir, fallbackDir;
    core::RandomSource random{7};
    ModalCloser modals;
    std::unique_ptr<qt::MainWindow> window;

    // The library is written before the window starts, because the first deal comes from it. Focus
    // states hold only in an active window, so the wait is fatal: if it fails, the test body does
    // not run.
    void SetUp() override {
        fixture::writeLibrary(programDir, core::kEasy, {30});
        window = startTestWindow(GetParam(), random, programDir, fallbackDir);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    bool english() const { return GetParam() == LanguageEdition::English; }
    const text::TextCatalogue& texts() const { return text::textCatalogue(GetParam()); }
    qt::BoardCanvas* canvas() const { return window->controls().boardCanvas; }
    // Qt caches one interface per object and owns it. The tests can therefore compare these
    // pointers for identity and must not delete them.
    QAccessibleInterface* board() const { return QAccessible::queryAccessibleInterface(canvas()); }
    // Cells count from 1 and accessible children from 0: cell 81 is child 80.
    QAccessibleInterface* cell(core::CellIndex index) const {
        return board()->child(static_cast<int>(index - 1));
    }
    QString nameOf(core::CellIndex index) const { return cell(index)->text(QAccessible::Name); }
};

TEST_P(BoardAccessibility, TableOf81NamedCellsInRowOrder) {
    ASSERT_NE(board(), nullptr);
    EXPECT_EQ(board()->role(), QAccessible::Table);
    EXPECT_EQ(board()->text(QAccessible::Name), english() ? "Sudoku board" : "Sudokubord");
    ASSERT_EQ(board()->childCount(), 81);
    for (core::CellIndex index = 1; index <= 81; ++index) {
        QAccessibleInterface* child = cell(index);
        ASSERT_NE(child, nullptr) << index;
        EXPECT_EQ(child->role(), QAccessible::Cell) << index;
        EXPECT_EQ(child->parent(), board()) << index;
        EXPECT_EQ(board()->indexOfChild(child), index - 1);
        // The expected name is computed from the live game state; the literal names after the loop
        // pin the wording itself, which this comparison alone would not.
        EXPECT_EQ(child->text(QAccessible::Name).toStdString(),
                  board::cellName(texts(), window->game().state, index));
    }
    // The fixture's givens lie on every third cell, from the first.
    EXPECT_EQ(nameOf(1), english() ? "Row 1, column 1, 1, given" : "Rij 1, kolom 1, 1, gegeven");
    EXPECT_EQ(nameOf(81), english() ? "Row 9, column 9, empty" : "Rij 9, kolom 9, leeg");
}

TEST_P(BoardAccessibility, CellRectanglesHitTheirOwnCell) {
    // Two neighbours at each end of the board, and cell 41 in its centre (row 5, column 5).
    for (const core::CellIndex index : {1, 2, 41, 80, 81}) {
        const QRect square = cell(index)->rect();
        EXPECT_GT(square.width(), 30) << index;
        EXPECT_EQ(board()->childAt(square.center().x(), square.center().y()), cell(index)) << index;
        // A rectangle and childAt that left out the window's position alike would still agree with
        // each other; mapping the centre back into the canvas rules that out.
        const QPoint local = canvas()->mapFromGlobal(square.center());
        EXPECT_TRUE(canvas()->rect().contains(local)) << index;
    }
    // The canvas's corner pixel lies in the margin before the first cell, which starts at 2, so no
    // child is found there.
    const QPoint outside = canvas()->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(board()->childAt(outside.x(), outside.y()), nullptr);
}

TEST_P(BoardAccessibility, SelectionIsFocusedWhileTheBoardHasTheFocus) {
    ASSERT_TRUE(canvas()->hasFocus());
    EXPECT_TRUE(cell(1)->state().focused);
    EXPECT_TRUE(cell(1)->state().selected);
    EXPECT_FALSE(cell(2)->state().focused);
    EXPECT_TRUE(cell(2)->state().focusable);
    EXPECT_TRUE(cell(2)->state().selectable);

    QTest::keyClick(canvas(), Qt::Key_Right);
    EXPECT_TRUE(cell(2)->state().focused);
    EXPECT_FALSE(cell(1)->state().focused);

    // The game's selection stays on cell 2, yet the cell reports neither state until the board has
    // the focus again.
    window->controls().checkButton->setFocus();  // the board without the focus
    EXPECT_FALSE(cell(2)->state().focused);
    EXPECT_FALSE(cell(2)->state().selected);
    // x is 182: less the margin of 2 that is 180, and 180 / 40 falls in the fifth column. The
    // click also brings the focus back.
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, QPoint(40 * 4 + 22, 22));  // cell 5
    EXPECT_TRUE(cell(5)->state().focused);
}

TEST_P(BoardAccessibility, DigitCheckHintAndSolutionRenameTheirCells) {
    QTest::keyClick(canvas(), Qt::Key_Right);
    // The digit must be a wrong one, or Check would have nothing to mark.
    QTest::keyClick(canvas(), static_cast<char>('0' + fixture::wrongDigitFor(2)));
    const std::string digit = std::to_string(fixture::wrongDigitFor(2));
    const std::string cell2 = (english() ? "Row 1, column 2, " : "Rij 1, kolom 2, ") + digit;
    EXPECT_EQ(nameOf(2).toStdString(), cell2);

    QTest::mouseClick(window->controls().checkButton, Qt::LeftButton);
    EXPECT_EQ(nameOf(2).toStdString(),
              cell2 + (english() ? ", marked wrong" : ", fout gemarkeerd"));

    QTest::mouseClick(window->controls().hintButton, Qt::LeftButton);  // on the wrong cell 2
    // Only the ending is compared, since the hint replaces the digit; it also shows that the wrong
    // mark has left the name.
    EXPECT_TRUE(nameOf(2).endsWith(english() ? ", revealed" : ", onthuld"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));  // back from Check's report
    EXPECT_TRUE(cell(2)->state().focused);

    QTest::mouseClick(window->controls().solutionButton, Qt::LeftButton);
    EXPECT_TRUE(nameOf(3).endsWith(english() ? ", revealed" : ", onthuld"));
}

TEST_P(BoardAccessibility, ControlsKeepTheirNamesAndTheInfoTextFollowsEachDeal) {
    const qt::MainWindowControls& controls = window->controls();
    const auto nameOfWidget = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).toStdString();
    };
    EXPECT_EQ(nameOfWidget(controls.checkButton), texts().checkButton);
    EXPECT_EQ(nameOfWidget(controls.solutionButton), texts().solutionButton);
    EXPECT_EQ(nameOfWidget(controls.levelOptions[2]), texts().levelName(2));
    EXPECT_EQ(nameOfWidget(controls.infoText), texts().infoText(30, 8));

    // The rewritten library is for the level in play, so the next deal shows 45 in place of 30
    // without a restart.
    fixture::writeLibrary(programDir, core::kEasy, {45});
    QTest::mouseClick(controls.newPuzzleButton, Qt::LeftButton);
    EXPECT_EQ(nameOfWidget(controls.infoText), texts().infoText(45, 8));
}

// A screen reader presses the window's controls through their actions, also
// while a box is open (it is modal to the mouse and keys only): nothing may
// happen then.  A level option's action is a click, which deals its level.
TEST_P(BoardAccessibility, ControlsActThroughTheirActionsOnlyWhileNoBoxIsOpen) {
    const qt::MainWindowControls& controls = window->controls();
    const auto press = [](QWidget* control) {
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(control)->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_FALSE(actions->actionNames().isEmpty());
        actions->doAction(actions->actionNames().front());
        // The wait runs the event loop while the box is still open. Without it a delayed click
        // could arrive after the checks, and an unchanged game would prove nothing.
        QTest::qWait(300);  // a button's press action clicks after a moment
    };
    // With a medium puzzle at hand, a level press that got through would really deal and change
    // the state; the last press needs it too.
    fixture::writeLibrary(programDir, core::kMedium, {40});
    const game::GameState before = window->game().state;
    const QString title = window->windowTitle();
    modals.whileOpen = [&](QMessageBox&) {
        for (QWidget* control : std::initializer_list<QWidget*>{
                 controls.hintButton, controls.newPuzzleButton, controls.levelOptions[2],
                 controls.solutionButton, controls.checkButton, controls.aboutButton}) {
            press(control);
        }
    };
    QTest::mouseClick(controls.checkButton, Qt::LeftButton);
    // The callback refers to locals of this test, while modals outlives the test body.
    modals.whileOpen = nullptr;
    EXPECT_EQ(modals.take().size(), 1u);  // Check's report, and no second one
    EXPECT_EQ(modals.dialogsSeen, 0);
    EXPECT_EQ(window->game().state, before);
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_TRUE(controls.levelOptions[1]->isChecked());
    EXPECT_FALSE(controls.levelOptions[2]->isChecked());

    // The same action now works, so it was the open box that held it back before.
    press(controls.levelOptions[2]);
    EXPECT_TRUE(controls.levelOptions[2]->isChecked());
    EXPECT_EQ(window->game().state.currentLevel, core::kMedium);
}

INSTANTIATE_TEST_SUITE_P(Editions, BoardAccessibility,
                         ::testing::Values(LanguageEdition::English, LanguageEdition::Dutch),
                         [](const auto& edition) {
                             // The name becomes part of the test's name, so it must be unique and
                             // hold only letters, digits or underscores.
                             return edition.param == LanguageEdition::English ? "English" : "Dutch";
                         });

}  // namespace
