// The game window driven through its real controls: layout, start-up with and
// without a library, digit entry, Check in both editions, Hint, Show solution,
// the one congratulation, level switching and the focus rules.
#include "qt/main_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "board/board_geometry.h"
#include "board/board_picture.h"
#include "qt/board_canvas.h"
#include "qt/board_renderer.h"
#include "ui_support.h"

namespace {

using text::LanguageEdition;

using core::kEasy;
using core::kHard;
using core::kMedium;

// Shared fixture: a test writes the libraries it needs, calls start(), then drives the window with
// mouse and key events and reads the results from the game state and the canvas image. The closer
// is a member, so its timer is already running when start-up opens a warning. The window is
// declared last and is therefore destroyed first, before the random source and the directories it
// was built from.
class MainWindowTest : public ::testing::Test {
  protected:
    TempDirectory programDir, fallbackDir;
    // A fixed seed, so that every run draws the same sequence and a failure can be repeated.
    core::RandomSource random{2024};
    ModalCloser modals;
    std::unique_ptr<qt::MainWindow> window;

    // Start-up already tries to deal, so a library meant for the first puzzle has to be written
    // before this call. Without one, a warning opens and the closer records it. Waiting for
    // activation matters because Qt reports a focus widget only for an active window.
    void start(LanguageEdition edition = LanguageEdition::English) {
        window = startTestWindow(edition, random, programDir, fallbackDir);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    const qt::MainWindowControls& controls() const { return window->controls(); }
    qt::BoardCanvas* canvas() const { return controls().boardCanvas; }
    // This is the live state, not a snapshot: a test that compares before and after has to copy it
    // first.
    game::GameState& state() { return window->game().state; }
    // The focus widget once the window is active again (a closed modal window
    // hands activation back through the window system's event queue).
    QWidget* focus() const {
        // EXPECT and not ASSERT, because gtest's fatal assertions can only return from functions
        // without a result.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return QApplication::focusWidget();
    }

    // Radio buttons react to clicks on their indicator and label.
    void click(QAbstractButton* button) {
        // Without a position QTest clicks the centre of the widget, which on a wide option with a
        // short label can lie outside the part that reacts. Six units from the left edge hits the
        // indicator, and on a push button it works just as well.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // Cells count from 1 to 81, row by row, while rows and columns count from 0. Cell 41 is row 4,
    // column 4 and is clicked at (182, 182). These are logical units, unlike the device pixels of
    // the canvas image.
    void clickCell(core::CellIndex cell) {
        const auto row = static_cast<int>(core::rowOf(cell));
        const auto column = static_cast<int>(core::columnOf(cell));
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, QPoint(40 * column + 22, 40 * row + 22));
    }
    // Sends the key straight to the canvas, wherever the focus is. A test that has to prove where
    // the focus went sends its key to focus() instead.
    void type(char key) { QTest::keyClick(canvas(), key); }
    // The click comes first because a digit goes into the selected cell. It also leaves that cell
    // selected for later keys. The digit must be 0 to 9 to become a single character: 7 gives '0'
    // + 7, which is '7'.
    void enter(std::int64_t cell, std::int64_t digit) {
        clickCell(cell);
        type(static_cast<char>('0' + digit));
    }

    // A pixel inside a cell, clear of lines and digits, in the canvas image.
    board::Rgb cellColour(core::CellIndex cell) const {
        // The image is stored in device pixels, so board units are scaled first; unscaled
        // positions would land in the wrong place on any display scale other than 1.
        const double scale = canvas()->uiScale();
        const QColor pixel = canvas()->image().pixelColor(
            static_cast<int>(board::scaled(board::cellLeft(cell) + 6, scale)),
            static_cast<int>(board::scaled(board::cellTop(cell) + 6, scale)));
        // QColor returns its channels as int, and brace initialisation refuses to narrow them
        // without the casts. The values run from 0 to 255, so nothing is lost.
        return {static_cast<std::uint8_t>(pixel.red()), static_cast<std::uint8_t>(pixel.green()),
                static_cast<std::uint8_t>(pixel.blue())};
    }
    // Whether any pixel of the cell's middle has exactly this colour.
    bool cellShows(core::CellIndex cell, board::Rgb rgb) const {
        const QColor colour = qt::toQColor(rgb);
        const double scale = canvas()->uiScale();
        const double x0 = board::cellLeft(cell);
        const double y0 = board::cellTop(cell);
        // Scans the square from 6 to 34 units inside the 40-unit cell, which keeps the grid lines
        // and the neighbours out. One exact match is enough: the smoothed edges of a digit blend
        // with the background, so few of its pixels may carry the pure colour.
        for (auto y = board::scaled(y0 + 6, scale); y < board::scaled(y0 + 34, scale); ++y) {
            for (auto x = board::scaled(x0 + 6, scale); x < board::scaled(x0 + 34, scale); ++x) {
                if (canvas()->image().pixelColor(static_cast<int>(x), static_cast<int>(y)) ==
                    colour) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(MainWindowTest, LayoutIsFixedInLogicalUnits) {
    // No library is written, so this also shows that the layout does not depend on a puzzle being
    // dealt. The start-up warning is closed by the fixture's closer.
    start();
    EXPECT_EQ(window->pos(), QPoint(100, 100));
    EXPECT_EQ(window->size(), QSize(640, 440));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(window->autoFillBackground());

    // Positions are relative to the parent widget and in logical units, so the table holds at
    // every display scale. The level options are indexed by level number, from 1 to 4, not from 0.
    const std::pair<QWidget*, QRect> layout[] = {
        {controls().boardCanvas, {30, 30, 364, 364}},
        {controls().levelOptions[1], {440, 32, 120, 20}},
        {controls().levelOptions[2], {440, 58, 120, 20}},
        {controls().levelOptions[3], {440, 84, 120, 20}},
        {controls().levelOptions[4], {440, 110, 120, 20}},
        {controls().newPuzzleButton, {440, 150, 150, 28}},
        {controls().checkButton, {440, 186, 150, 28}},
        {controls().hintButton, {440, 222, 150, 28}},
        {controls().solutionButton, {440, 258, 150, 28}},
        {controls().infoText, {440, 302, 180, 60}},
        {controls().aboutButton, {440, 366, 150, 28}},
    };
    for (const auto& [control, at] : layout) {
        EXPECT_EQ(control->geometry(), at) << control->objectName().toStdString();
    }
    EXPECT_EQ(controls().infoText->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(controls().infoText->autoFillBackground());
    EXPECT_TRUE(controls().infoText->wordWrap());
    EXPECT_EQ(controls().infoText->textFormat(), Qt::PlainText);

    // The board's image is 364 units in device pixels.
    const auto side = std::lround(364 * window->devicePixelRatioF());
    // At a device pixel ratio of 1.5, for example, the image must be 546 pixels wide.
    EXPECT_EQ(canvas()->image().width(), side);
}

// The expected words are written out here and not taken from the text catalogue; otherwise a wrong
// catalogue entry would be compared with itself and pass.
struct EditionTexts {
    LanguageEdition edition;
    // In order of level, so level 1 is found at index 0.
    std::vector<std::string> options;
    std::vector<std::string> buttons;  // new puzzle, check, hint, solution, about
    std::string noMistakes;
    std::string twoWrong;
};

const EditionTexts kEditions[] = {
    {LanguageEdition::English,
     {"Easy", "Medium", "Hard", "Expert"},
     {"New puzzle", "Check", "Hint", "Show solution", "About Sudoku"},
     "No mistakes found.",
     "2 cell(s) wrong, marked red."},
    {LanguageEdition::Dutch,
     {"Makkelijk", "Gemiddeld", "Moeilijk", "Expert"},
     {"Nieuwe puzzel", "Controleer", "Hint", "Toon oplossing", "Over Sudoku"},
     "Geen fouten gevonden.",
     "2 vakje(s) fout, rood gemarkeerd."},
};

// The base fixture is a plain gtest fixture; the second base adds GetParam(), so these tests keep
// all the helpers and run once for each edition.
class MainWindowEdition : public MainWindowTest,
                          public ::testing::WithParamInterface<EditionTexts> {};

TEST_P(MainWindowEdition, ControlsCarryTheEditionsTexts) {
    const EditionTexts& texts = GetParam();
    // One puzzle in the library makes the title's number certain: whatever the random source
    // draws, it can only be #1.
    fixture::writeLibrary(programDir, kEasy, {27});
    start(texts.edition);
    for (int level = 1; level <= 4; ++level) {
        EXPECT_EQ(controls().levelOptions[level]->text().toStdString(), texts.options[level - 1]);
    }
    const QPushButton* buttons[] = {controls().newPuzzleButton, controls().checkButton,
                                    controls().hintButton, controls().solutionButton,
                                    controls().aboutButton};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(buttons[i]->text().toStdString(), texts.buttons[i]);
    }
    const std::string easy = texts.options[0];
    EXPECT_EQ(window->windowTitle().toStdString(), "Sudoku - " + easy + " #1");
}

// Check marks before it reports, reports in the edition's words with no icon,
// and hands the focus to the board so digits can be typed at once.
TEST_P(MainWindowEdition, CheckReportsAndFocusesTheBoard) {
    const EditionTexts& texts = GetParam();
    fixture::writeLibrary(programDir, kEasy, {27});
    start(texts.edition);
    click(controls().checkButton);
    // The box is modal, so the click returns only after the closer has recorded and dismissed it.
    // The message can be taken at once, without waiting.
    auto seen = modals.take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "Sudoku");
    EXPECT_EQ(seen[0].text.toStdString(), texts.noMistakes);
    EXPECT_EQ(seen[0].icon, QMessageBox::NoIcon);

    // Two wrong digits and one right one: the count in the message must be 2, and the correct cell
    // must stay unmarked although the player filled it too.
    enter(2, fixture::wrongDigitFor(2));
    enter(3, fixture::wrongDigitFor(3));
    enter(5, fixture::solutionOf(5));
    std::vector<board::Rgb> colourWhileOpen;
    // Runs while the box is still open, before OK is clicked. Reading the colours after the click
    // would not show whether the marks were painted before the report or only afterwards.
    modals.whileOpen = [&](QMessageBox&) {
        for (const std::int64_t cell : {2, 3, 5}) colourWhileOpen.push_back(cellColour(cell));
    };
    click(controls().checkButton);
    seen = modals.take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text.toStdString(), texts.twoWrong);
    EXPECT_EQ(seen[0].icon, QMessageBox::NoIcon);
    ASSERT_EQ(colourWhileOpen.size(), 3u);
    EXPECT_EQ(colourWhileOpen[0], board::colours::kWrongCell);
    EXPECT_EQ(colourWhileOpen[1], board::colours::kWrongCell);
    EXPECT_NE(colourWhileOpen[2], board::colours::kWrongCell);

    EXPECT_EQ(focus(), canvas());
    // Sent to the focus widget and not through type(), so the digit arrives only if the focus
    // really is on the board. It replaces the correct digit in cell 5 without that being cleared
    // first.
    QTest::keyClick(focus(),
                    static_cast<char>('0' + fixture::wrongDigitFor(5)));  // cell 5 is selected
    EXPECT_EQ(state().values[5], fixture::wrongDigitFor(5));
}

// Gives the two runs readable names instead of index numbers. gtest accepts only letters, digits
// and underscores in such a name.
std::string editionName(const ::testing::TestParamInfo<EditionTexts>& test) {
    return test.param.edition == LanguageEdition::English ? "English" : "Dutch";
}

INSTANTIATE_TEST_SUITE_P(Editions, MainWindowEdition, ::testing::ValuesIn(kEditions), editionName);

TEST_F(MainWindowTest, WithoutALibraryTheWindowWaitsAndCommandsAreInert) {
    start();
    auto seen = modals.take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "Sudoku");
    EXPECT_EQ(seen[0].text, "Puzzle file makkelijk.sdb not found.\nRun gridforge first.");
    EXPECT_EQ(seen[0].icon, QMessageBox::Warning);
    EXPECT_EQ(window->windowTitle(), "Sudoku");
    EXPECT_TRUE(controls().infoText->text().isEmpty());
    EXPECT_EQ(cellColour(1), board::colours::kPlainCell);  // no selection shows

    // Parks the focus away from the board, so that a command which wrongly moved it there would be
    // noticed.
    controls().newPuzzleButton->setFocus();
    // A QImage copy keeps its pixels when the canvas paints again, so it can serve as the
    // reference for the rest of the test.
    const QImage before = canvas()->image();
    for (QAbstractButton* button :
         {controls().checkButton, controls().hintButton, controls().solutionButton}) {
        button->click();  // as a click, without moving the focus itself
    }
    EXPECT_TRUE(modals.take().empty());
    EXPECT_EQ(canvas()->image(), before);
    EXPECT_EQ(focus(), controls().newPuzzleButton);

    // The board still moves its selection, unseen, and ignores digits.
    clickCell(41);
    type('5');
    QTest::keyClick(canvas(), Qt::Key_Right);
    // Cell 41 was clicked and Right moved on to 42, so both roads change the selection even
    // without a puzzle. The image comparison below shows that none of this is painted.
    EXPECT_EQ(state().selectedCell, 42);
    EXPECT_EQ(state().values[41], 0);
    EXPECT_EQ(canvas()->image(), before);

    // Before the first deal even the checked option deals.
    fixture::writeLibrary(programDir, kEasy, {27});
    // The library appeared only after start-up, so this deal succeeds only if the file is looked
    // for again at each request, not just once at the start.
    click(controls().levelOptions[kEasy]);
    EXPECT_TRUE(modals.take().empty());
    EXPECT_EQ(window->windowTitle(), "Sudoku - Easy #1");
    EXPECT_EQ(state().currentLevel, kEasy);
    EXPECT_EQ(state().selectedCell, 42);  // a deal keeps the selection
}

TEST_F(MainWindowTest, FirstDealLabelsTheWindowAndFocusesTheBoard) {
    fixture::writeLibrary(programDir, kEasy, {31}, 11);
    start();
    EXPECT_TRUE(modals.take().empty());
    EXPECT_EQ(window->windowTitle(), "Sudoku - Easy #1");
    EXPECT_EQ(controls().infoText->text(), "31 given digits\nHardest technique:\nXYZ-Wing");
    EXPECT_EQ(focus(), canvas());
    // Cell 1 is selected from the start. Cells 2 and 4 both share its row, yet only cell 2 takes
    // the peer colour: on a given cell the given colour wins.
    EXPECT_EQ(cellColour(1), board::colours::kSelectedCell);
    EXPECT_EQ(cellColour(4), board::colours::kGivenCell);
    EXPECT_EQ(cellColour(2), board::colours::kPeerCell);
    EXPECT_TRUE(cellShows(4, board::colours::kGivenDigit));
}

TEST_F(MainWindowTest, DigitsGoIntoOpenAndRevealedCellsButNotGivens) {
    fixture::writeLibrary(programDir, kEasy, {27});
    start();
    enter(2, 7);
    EXPECT_EQ(state().selectedCell, 2);
    EXPECT_EQ(state().values[2], 7);
    EXPECT_TRUE(cellShows(2, board::colours::kPlayerDigit));

    for (const auto clear : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Space, Qt::Key_0}) {
        // The digit is typed again before each clearing key. Without that, the cell would already
        // be empty after the first round and the other keys would pass without doing anything.
        type('7');
        QTest::keyClick(canvas(), clear);
        EXPECT_EQ(state().values[2], 0) << clear;
    }

    const auto given = state().values[4];
    // A wrong digit is needed here: typing the correct one would leave the value the same even if
    // givens could be overwritten.
    enter(4, fixture::wrongDigitFor(4));
    EXPECT_EQ(state().values[4], given);

    // Hint reveals the selected empty cell; typing replaces the digit but the
    // cell stays revealed and keeps the revealed colour.
    clickCell(6);
    click(controls().hintButton);
    EXPECT_EQ(state().values[6], fixture::solutionOf(6));
    EXPECT_EQ(state().kinds[6], game::kRevealed);
    EXPECT_EQ(focus(), canvas());
    type(static_cast<char>('0' + fixture::wrongDigitFor(6)));
    EXPECT_EQ(state().values[6], fixture::wrongDigitFor(6));
    EXPECT_EQ(state().kinds[6], game::kRevealed);
    // The value alone would not show which colour is used, so both are checked: the revealed
    // colour must be there and the player's must not, although the player typed this digit.
    EXPECT_TRUE(cellShows(6, board::colours::kRevealedDigit));
    EXPECT_FALSE(cellShows(6, board::colours::kPlayerDigit));
}

TEST_F(MainWindowTest, ArrowKeysWrapAroundTheBoard) {
    fixture::writeLibrary(programDir, kEasy, {27});
    start();
    clickCell(37);  // row 4, column 0
    QTest::keyClick(canvas(), Qt::Key_Left);
    // Left from column 0 lands in column 8 of the same row, 37 + 8 = 45, and not on cell 36 at the
    // end of the row above.
    EXPECT_EQ(state().selectedCell, 45);
    clickCell(4);  // row 0, column 3
    QTest::keyClick(canvas(), Qt::Key_Up);
    // Up from row 0 goes to row 8 in the same column: 4 + 72 = 76. Down from there leads back to
    // 4.
    EXPECT_EQ(state().selectedCell, 76);
    EXPECT_EQ(cellColour(76), board::colours::kSelectedCell);
    QTest::keyClick(canvas(), Qt::Key_Down);
    EXPECT_EQ(state().selectedCell, 4);
}

TEST_F(MainWindowTest, TheCompletedGridIsCongratulatedOnce) {
    fixture::writeLibrary(programDir, kEasy, {27});
    start();
    std::vector<std::int64_t> open;
    for (std::int64_t cell = 1; cell <= 81; ++cell) {
        if (!fixture::isGiven(cell)) open.push_back(cell);
    }
    // Fills every open cell but the last. Writing the bound as i + 1 < size() avoids size() - 1,
    // which would wrap around to a huge number for an empty list.
    for (std::size_t i = 0; i + 1 < open.size(); ++i) enter(open[i], fixture::solutionOf(open[i]));
    EXPECT_TRUE(modals.take().empty());

    bool lastDigitShown = false;
    // The final digit must already be on the canvas when the congratulation appears, so the cell
    // is examined while the box is open.
    modals.whileOpen = [&](QMessageBox&) {
        lastDigitShown = cellShows(open.back(), board::colours::kPlayerDigit);
    };
    enter(open.back(), fixture::solutionOf(open.back()));
    auto seen = modals.take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "Sudoku");
    EXPECT_EQ(seen[0].text, "Congratulations, the puzzle is solved!");
    EXPECT_EQ(seen[0].icon, QMessageBox::Information);
    EXPECT_TRUE(lastDigitShown);

    // Clearing the last cell and filling it again completes the grid a second time, which must
    // pass without another message.
    type('0');
    type(static_cast<char>('0' + fixture::solutionOf(open.back())));
    EXPECT_TRUE(modals.take().empty());
}

TEST_F(MainWindowTest, ShowSolutionLeavesTheFocusAndBlocksTheCongratulation) {
    fixture::writeLibrary(programDir, kEasy, {27});
    start();
    // One correct and one wrong digit, because the solution treats them differently: cell 2
    // already matches and stays the player's, cell 3 is replaced and becomes revealed.
    enter(2, fixture::solutionOf(2));
    enter(3, fixture::wrongDigitFor(3));
    click(controls().solutionButton);
    EXPECT_EQ(focus(), controls().solutionButton);
    EXPECT_EQ(state().kinds[2], game::kOpen);  // the player's correct digit stays theirs
    EXPECT_TRUE(cellShows(2, board::colours::kPlayerDigit));
    EXPECT_EQ(state().kinds[3], game::kRevealed);
    EXPECT_TRUE(cellShows(3, board::colours::kRevealedDigit));

    // Typing the correct digit into a full, correct grid would normally be the moment to
    // congratulate; after Show solution it has to stay silent.
    enter(2, fixture::solutionOf(2));
    EXPECT_TRUE(modals.take().empty());

    // Hint on the correct grid does nothing, not even move the focus.
    controls().newPuzzleButton->setFocus();
    const QImage before = canvas()->image();
    // click() triggers the button without giving it the focus, as a mouse click would. If the
    // focus moves, the command itself moved it.
    controls().hintButton->click();
    EXPECT_EQ(focus(), controls().newPuzzleButton);
    EXPECT_EQ(canvas()->image(), before);
}

TEST_F(MainWindowTest, LevelOptionsDealOnlyForAnotherLevel) {
    fixture::writeLibrary(programDir, kEasy, {27});
    // With three puzzles the number drawn is not known beforehand, so the title is only checked up
    // to the number sign.
    fixture::writeLibrary(programDir, kMedium, {40, 41, 42});
    start();

    click(controls().levelOptions[kMedium]);
    EXPECT_EQ(state().currentLevel, kMedium);
    EXPECT_TRUE(window->windowTitle().startsWith("Sudoku - Medium #"));
    // The typed digit serves as a marker: a new deal empties cell 2 again, so a 5 that is still
    // there proves that no deal took place. The title could not prove it, because the same puzzle
    // may be drawn twice.
    enter(2, 5);

    click(controls().levelOptions[kMedium]);  // the level on the board: nothing
    EXPECT_EQ(state().values[2], 5);
    click(controls().newPuzzleButton);  // always deals
    EXPECT_EQ(state().values[2], 0);
    EXPECT_EQ(state().currentLevel, kMedium);
    const QString mediumTitle = window->windowTitle();
    const QString mediumInfo = controls().infoText->text();

    // Hard has no library: warned, the option stays checked, the puzzle stays.
    enter(2, 5);
    // Goes round twice, so that the second request for the missing level is shown to warn again
    // and not to be taken for the level already on the board.
    for (int attempt = 0; attempt < 2; ++attempt) {
        click(controls().levelOptions[kHard]);
        auto seen = modals.take();
        ASSERT_EQ(seen.size(), 1u) << attempt;
        EXPECT_EQ(seen[0].text, "Puzzle file moeilijk.sdb not found.\nRun gridforge first.");
        EXPECT_EQ(seen[0].icon, QMessageBox::Warning);
        EXPECT_TRUE(controls().levelOptions[kHard]->isChecked());
        EXPECT_EQ(window->windowTitle(), mediumTitle);
        EXPECT_EQ(controls().infoText->text(), mediumInfo);
        EXPECT_EQ(state().currentLevel, kMedium);
        EXPECT_EQ(state().values[2], 5);

        // The checked option is Hard here while the board still holds Medium. This click does
        // change the checked option, but the decision to deal follows the level on the board, so
        // the typed 5 survives.
        click(controls().levelOptions[kMedium]);  // still the level on the board
        EXPECT_TRUE(modals.take().empty());
        EXPECT_EQ(state().values[2], 5);
    }
}

// No key throws a puzzle away: Tab and Shift+Tab leave the focus on the board,
// and arrow keys on a level option neither check another option nor deal.
// After each road the puzzle, the title and the typed digit are still there.
TEST_F(MainWindowTest, KeysOnTheBoardAndTheLevelOptionsKeepThePuzzle) {
    // Several easy puzzles and an existing medium library make an unwanted deal visible: it would
    // change the record, the title or the level, where a missing file would only give a warning.
    fixture::writeLibrary(programDir, kEasy, {27, 28, 29});
    fixture::writeLibrary(programDir, kMedium, {40});
    start();
    enter(2, 7);
    const QString title = window->windowTitle();
    // A copy, because state() returns a reference; comparing the reference with itself later would
    // always succeed.
    const game::GameState dealt = state();
    // Leaves the selected cell out of the comparison, since arrow keys on the board are meant to
    // move it. The text passed in names the step that failed.
    const auto expectKept = [&](const char* road) {
        EXPECT_TRUE(modals.take().empty()) << road;
        EXPECT_EQ(window->windowTitle().toStdString(), title.toStdString()) << road;
        EXPECT_EQ(state().currentLevel, kEasy) << road;
        EXPECT_EQ(state().record, dealt.record) << road;
        EXPECT_EQ(state().values, dealt.values) << road;
        EXPECT_TRUE(controls().levelOptions[kEasy]->isChecked()) << road;
    };

    for (const auto modifiers :
         {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Qt::ShiftModifier}}) {
        QTest::keyClick(canvas(), Qt::Key_Tab, modifiers);
        EXPECT_EQ(focus(), canvas());
        QTest::keyClick(focus(), Qt::Key_Down);
        // Down from cell 2 gives 2 + 9 = 11. The Up that follows restores cell 2, so the round
        // with Shift starts from the same place.
        EXPECT_EQ(state().selectedCell, 11);  // the board took the arrow
        QTest::keyClick(focus(), Qt::Key_Up);
        expectKept("Tab, then arrows");
    }

    // The option of the level on the board: a click deals nothing, then the arrows.
    click(controls().levelOptions[kEasy]);
    ASSERT_EQ(focus(), controls().levelOptions[kEasy]);
    // Qt's own radio buttons move to a neighbour and check it on an arrow key, which here would
    // deal another puzzle. The state is checked after each key, so a change that a later key
    // undoes is caught as well.
    for (const auto key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Down}) {
        QTest::keyClick(focus(), key);
        expectKept("arrows on the checked option");
    }

    // An option that has the focus but is not checked: arrows change nothing either.
    controls().levelOptions[kMedium]->setFocus();
    for (const auto key : {Qt::Key_Down, Qt::Key_Up}) {
        QTest::keyClick(focus(), key);
        expectKept("arrows on another option");
    }
}

TEST_F(MainWindowTest, AboutDisablesTheWindowAndReturnsTheFocusToTheBoard) {
    start();  // no library: About works without a puzzle
    // Throws away the start-up warning.
    modals.take();
    // Starts as true, so the test fails if the handler never runs.
    bool ownerEnabledWhileOpen = true;
    QString dialogTitle;
    modals.onDialog = [&](QWidget& dialog) {
        // Modality in Qt blocks input to other windows but does not change isEnabled(), so false
        // here means that the window was disabled explicitly and has to be enabled again
        // afterwards.
        ownerEnabledWhileOpen = window->isEnabled();
        dialogTitle = dialog.windowTitle();
        // The handler has to close the dialog itself, because the closer presses OK only on
        // message boxes. Escape is used here, which also tests that key.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
    click(controls().aboutButton);
    EXPECT_EQ(modals.dialogsSeen, 1);
    EXPECT_FALSE(ownerEnabledWhileOpen);
    EXPECT_EQ(dialogTitle, "About");
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(focus(), canvas());
    EXPECT_EQ(QApplication::activeWindow(), window.get());
}

}  // namespace
