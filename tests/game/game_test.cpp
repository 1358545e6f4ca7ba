// The game's rules as the player sees them through the window: digit entry,
// the one-time congratulation, Check, Hint, Show solution and dealing.
#include <gtest/gtest.h>

#include <set>

#include "game/commands.h"
#include "game/start_up.h"
#include "recording_view.h"
#include "support/puzzle_fixture.h"

namespace {

using game::Game;
using game::GameState;
using Events = std::vector<std::string>;

using fixture::solutionOf;
using fixture::wrongDigitFor;

// The tag comes back as the record's givenCount, which is how the tests tell which record was
// dealt: tag 27 shows as "27 given digits".
library::PuzzleRecord puzzleRecord(std::uint8_t tag, std::uint8_t technique = 8) {
    return fixture::record(tag, technique);
}

// The game state numbers cells from 1 to 81, so a cell is its position plus one; the arrays are
// indexed by cell, not by position.
constexpr std::int64_t kOpenCell = 2;   // position 1, empty in the fixture
constexpr std::int64_t kOtherOpen = 3;  // position 2
constexpr std::int64_t kGivenCell = 1;  // position 0

class GameTest : public ::testing::Test {
  protected:
    // Members are constructed in the order they are declared, and the initialiser of game uses the
    // view, the random source and both directory paths, so game has to stay last.
    TempDirectory programDir, fallbackDir;
    RecordingView view;
    // A fixed seed, so that a failing random deal or hint can be repeated.
    core::RandomSource random{12345};
    Game game{{},
              view,
              text::textCatalogue(text::LanguageEdition::English),
              random,
              {programDir.path(), fallbackDir.path()}};

    // The library goes beside the program, the place that is looked in first. Each tag becomes one
    // record, in order, and an empty list gives a library without records.
    void writeLibrary(int level, const std::vector<std::uint8_t>& tags,
                      std::uint8_t technique = 8) {
        fixture::writeLibrary(programDir, level, tags, technique);
    }

    // Deals the single-record Easy library and forgets what that showed.
    void dealEasy() {
        // With a single record the random choice has one outcome, so the givens and solution are
        // known to the test.
        writeLibrary(1, {27});
        view.checked = {1};
        game::startNewPuzzle(game);
        ASSERT_EQ(game.state.puzzleLoaded, 1);
        view.take();
    }

    // Writes the state directly, so selecting a cell records no event in the view.
    void select(std::int64_t cell) { game.state.selectedCell = cell; }
    // Digit 0 empties the cell. The entry goes through enterDigit, so givens are refused and a
    // completed grid may congratulate, just as with a key press.
    void type(std::int64_t cell, std::int64_t digit) {
        select(cell);
        game::enterDigit(game, digit);
    }
    // Cells run from 1 to 81, so passing -1 skips none and solves the whole grid. The
    // congratulation this can set off is dropped with the other events by take(). Revealed cells
    // are not typed into, as their kind is not kOpen.
    void fillAllOpenCellsCorrectlyExcept(std::int64_t skipped) {
        for (std::int64_t cell = 1; cell <= 81; ++cell) {
            if (cell != skipped && game.state.kinds[cell] == game::kOpen)
                type(cell, solutionOf(cell));
        }
        view.take();
    }
    std::int64_t value(std::int64_t cell) const { return game.state.values[cell]; }
    std::int64_t kind(std::int64_t cell) const { return game.state.kinds[cell]; }
    std::int64_t mark(std::int64_t cell) const { return game.state.wrongMarks[cell]; }
};

// Spelled as RecordingView writes a message: the icon's name, the caption in brackets, then the
// text.
const std::string kCongratulation =
    "message information [Sudoku] Congratulations, the puzzle is solved!";

TEST_F(GameTest, WithoutAPuzzleNothingReacts) {
    writeLibrary(2, {1});  // present but never dealt
    type(kOpenCell, 5);
    game::onCheck(game);
    game::onHint(game);
    game::onShowSolution(game);
    EXPECT_TRUE(view.take().empty());
    // Only the selection made by type() differs from a fresh state, so neither the digit nor a
    // command left a trace.
    EXPECT_EQ(game.state, GameState{.selectedCell = kOpenCell});
}

// About opens with or without a puzzle and hands the focus back to the board.
TEST_F(GameTest, AboutThenTheBoardsFocus) {
    game::onAbout(game);
    EXPECT_EQ(view.take(), (Events{"about", "focus"}));
    dealEasy();
    const GameState before = game.state;
    game::onAbout(game);
    EXPECT_EQ(view.take(), (Events{"about", "focus"}));
    EXPECT_EQ(game.state, before);
}

// While a box is open the window's controls can still be pressed through their
// accessibility actions; no command runs then, whichever box it is.
TEST_F(GameTest, NoCommandRunsWhileABoxIsOpen) {
    writeLibrary(2, {28});
    // Each command is pressed inside each box below, 6 times 3 pairs. They are the on... entry
    // points, the ones the window's controls call, since that is where an open box has to be
    // noticed.
    const std::vector<std::pair<std::string, std::function<void()>>> commands = {
        {"new puzzle", [&] { game::onNewPuzzle(game); }},
        {"level option", [&] { game::onLevelOption(game, 2); }},
        {"check", [&] { game::onCheck(game); }},
        {"hint", [&] { game::onHint(game); }},
        {"show solution", [&] { game::onShowSolution(game); }},
        {"about", [&] { game::onAbout(game); }},
    };
    // Each entry opens its box from a freshly dealt board. The congratulation needs the grid
    // filled but for one cell, then that last correct digit.
    const std::vector<std::pair<std::string, std::function<void()>>> boxes = {
        {"check report", [&] { game::onCheck(game); }},
        {"about", [&] { game::onAbout(game); }},
        {"congratulation", [&] { fillAllOpenCellsCorrectlyExcept(kOpenCell);
                                 type(kOpenCell, solutionOf(kOpenCell)); }},
    };
    for (const auto& [boxName, openBox] : boxes) {
        for (const auto& [commandName, press] : commands) {
            // A fresh deal for each pair also clears the congratulated flag; without it the
            // congratulation box would open for the first command only. It sets the checked level
            // to Easy, so the change to Medium has to follow it.
            dealEasy();
            // Medium checked: a level option or New puzzle that ran would deal it.
            view.checked = {2};
            GameState whileOpen;
            Events eventsWhileOpen;
            int pressedInBox = 0;
            view.whileBoxOpen = [&] {
                // A command that opened a second box would enter this callback again, so a final
                // count of 1 means that the box opened and no other did.
                ++pressedInBox;
                // The view records the box's own event before it runs this callback, so whatever
                // stands from this index on was caused by the press.
                const std::size_t before = view.events.size();
                whileOpen = game.state;
                press();
                eventsWhileOpen.assign(view.events.begin() + static_cast<long>(before),
                                       view.events.end());
                EXPECT_EQ(game.state, whileOpen) << commandName << " in " << boxName;
            };
            openBox();
            // The callback refers to variables of this loop pass, so it must be gone before they
            // are, and before the next deal.
            view.whileBoxOpen = nullptr;
            ASSERT_EQ(pressedInBox, 1) << boxName << " did not open";
            EXPECT_EQ(eventsWhileOpen, Events{}) << commandName << " in " << boxName;
            EXPECT_FALSE(game.boxOpen) << boxName;
        }
    }
    // Drops what the last box and its closing recorded, so that the next take() shows the About
    // dialog alone.
    view.take();
    game::onAbout(game);  // once the box is closed, commands run again
    EXPECT_EQ(view.take(), (Events{"about", "focus"}));
}

// Start-up paints the empty board before the first deal, dealt or not.
TEST_F(GameTest, StartUpPaintsTheEmptyBoardThenDeals) {
    game::startGame(game);
    // No library has been written yet, so the deal fails. The warning comes after the repaint,
    // which shows that painting does not wait for a successful deal.
    EXPECT_EQ(view.take(), (Events{"repaint",
                                   "message warning [Sudoku] Puzzle file makkelijk.sdb "
                                   "not found.\nRun gridforge first."}));
    EXPECT_EQ(game.state.puzzleLoaded, 0);

    writeLibrary(1, {27});
    game::startGame(game);
    const Events events = view.take();
    // One repaint for the empty board, then the four events of a deal: title, info, repaint and
    // focus.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events.front(), "repaint");
    EXPECT_EQ(events.back(), "focus");
    EXPECT_EQ(game.state.currentLevel, 1);
}

TEST_F(GameTest, DealLoadsTheRecordAndLabelsTheWindow) {
    writeLibrary(3, {27}, 9);
    view.checked = {3};
    // Cell 41, the middle of the board, differs from a fresh state's selection, so a deal that
    // reset it would be noticed.
    select(kGivenCell + 40);
    game::startNewPuzzle(game);

    // The board is repainted only after the title and info are set, and the focus comes last.
    // Level 3 reads as Hard, technique 9 as Swordfish, and index 0 as #1.
    EXPECT_EQ(view.take(),
              (Events{"title Sudoku - Hard #1",
                      "info 27 given digits\nHardest technique:\nSwordfish", "repaint", "focus"}));
    const GameState& state = game.state;
    EXPECT_EQ(state.puzzleLoaded, 1);
    EXPECT_EQ(state.currentLevel, 3);
    EXPECT_EQ(state.selectedCell, kGivenCell + 40) << "a deal keeps the selection";
    EXPECT_EQ(state.record, puzzleRecord(27, 9));
    EXPECT_EQ(value(kGivenCell), solutionOf(kGivenCell));
    EXPECT_EQ(kind(kGivenCell), game::kGiven);
    EXPECT_EQ(value(kOpenCell), 0);
    EXPECT_EQ(kind(kOpenCell), game::kOpen);
}

TEST_F(GameTest, TitleNumberIsTheRecordIndexPlusOne) {
    // Each tag equals its record's index, so givenCount reveals which one was drawn: tag 3 sits at
    // index 3 and must be titled #4. The draw is random, hence twenty deals.
    writeLibrary(1, {0, 1, 2, 3, 4});
    for (int deal = 0; deal < 20; ++deal) {
        game::startNewPuzzle(game);
        const auto events = view.take();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events[0],
                  "title Sudoku - Easy #" + std::to_string(game.state.record.givenCount + 1));
    }
}

TEST_F(GameTest, UnknownTechniqueShowsADash) {
    writeLibrary(1, {30}, 0);
    game::startNewPuzzle(game);
    // The info text is the second event of a deal, after the title. Technique 0 has no name to
    // show.
    EXPECT_EQ(view.take()[1], "info 30 given digits\nHardest technique:\n-");
}

// The first checked option 1..4 counts; with none checked, Easy is dealt.
TEST_F(GameTest, TheFirstCheckedLevelOptionIsTheLevel) {
    // checkedLevel gives 0 when no option from 1 to 4 is checked, and selectedLevel turns that 0
    // into Easy. The last case checks only 0 and 5, both outside the range, so it ends like the
    // empty one.
    const struct {
        std::set<core::Level> checked;
        core::Level first;
        core::Level dealt;
    } cases[] = {
        {{1}, 1, 1}, {{4}, 4, 4}, {{3, 2}, 2, 2}, {{4, 3}, 3, 3}, {{}, 0, 1}, {{0, 5}, 0, 1},
    };
    for (const auto& c : cases) {
        view.checked = c.checked;
        EXPECT_EQ(game::checkedLevel(view), c.first) << c.checked.size();
        EXPECT_EQ(game::selectedLevel(view), c.dealt) << c.checked.size();
    }
}

TEST_F(GameTest, FailedDealsChangeNothing) {
    dealEasy();
    // A wrong digit with its red mark gives the state something to lose, so the final comparison
    // would also catch a deal that clears the board before it fails.
    type(kOpenCell, wrongDigitFor(kOpenCell));
    game::markMistakes(game);
    view.take();
    const GameState before = game.state;

    // Missing or invalid: the warning naming the level's file, nothing else.
    view.checked = {2};
    game::startNewPuzzle(game);
    EXPECT_EQ(view.take(), (Events{"message warning [Sudoku] Puzzle file gemiddeld.sdb not "
                                   "found.\nRun gridforge first."}));
    // Only 8 bytes, while 16 come before the first record of a whole file, so this counts as
    // invalid and is warned about like a missing file.
    programDir.write("gemiddeld.sdb", {'S', 'D', 'K', 'U', 2, 2, 164, 0});
    game::startNewPuzzle(game);
    EXPECT_EQ(view.take().size(), 1u);

    // Empty, or the chosen record cut short: silently nothing.
    writeLibrary(2, {});
    game::startNewPuzzle(game);
    // Here the header is complete and only the last byte of the single record is missing. That
    // failure shows when the record is read, and unlike a bad header it gives no warning.
    auto cut = library::encodeLibrary(2, std::vector<library::PuzzleRecord>{puzzleRecord(5)});
    cut.pop_back();
    programDir.write("gemiddeld.sdb", cut);
    game::startNewPuzzle(game);
    EXPECT_TRUE(view.take().empty());

    EXPECT_EQ(game.state, before);
}

TEST_F(GameTest, FileBesideTheProgramWinsOverTheFallback) {
    // The two directories hold different tags, 11 and 22, so givenCount tells which file was read.
    fallbackDir.write("makkelijk.sdb", library::encodeLibrary(1, std::vector{puzzleRecord(11)}));
    game::startNewPuzzle(game);
    EXPECT_EQ(game.state.record.givenCount, 11) << "the fallback serves when nothing is beside";
    writeLibrary(1, {22});
    game::startNewPuzzle(game);
    EXPECT_EQ(game.state.record.givenCount, 22);
}

TEST_F(GameTest, LevelOptionsDealOnlyForAnotherLevel) {
    writeLibrary(1, {1});
    game::onLevelOption(game, 1);  // nothing dealt yet: even the checked level deals
    EXPECT_EQ(game.state.currentLevel, 1);
    view.take();

    game::onLevelOption(game, 1);
    EXPECT_TRUE(view.take().empty());
    game::onNewPuzzle(game);
    // Title, info, repaint and focus: a whole deal, although the level is the same as before.
    EXPECT_EQ(view.take().size(), 4u) << "New puzzle always deals";

    view.checked = {2};  // no Medium library: the warning, and Easy stays on the board
    game::onLevelOption(game, 2);
    EXPECT_EQ(view.take().size(), 1u);
    // The level on the board stays 1 after the failed deal. That is why pressing the same option
    // again, once the library exists, still counts as another level and deals.
    EXPECT_EQ(game.state.currentLevel, 1);
    writeLibrary(2, {2});
    game::onLevelOption(game, 2);
    EXPECT_EQ(game.state.currentLevel, 2);
}

TEST_F(GameTest, DigitEntryRefusesGivensAndKeepsRevealedCellsRevealed) {
    dealEasy();
    type(kGivenCell, wrongDigitFor(kGivenCell));
    EXPECT_EQ(value(kGivenCell), solutionOf(kGivenCell));
    EXPECT_TRUE(view.take().empty()) << "a refused entry does not repaint";

    select(kOpenCell);
    // giveHint is the quickest way to a revealed cell. Emptying and retyping it must not turn it
    // back into a player's cell.
    game::giveHint(game);
    ASSERT_EQ(kind(kOpenCell), game::kRevealed);
    type(kOpenCell, 0);
    EXPECT_EQ(value(kOpenCell), 0);
    type(kOpenCell, 7);
    EXPECT_EQ(value(kOpenCell), 7);
    EXPECT_EQ(kind(kOpenCell), game::kRevealed);
}

TEST_F(GameTest, TypingClearsTheWrongMark) {
    dealEasy();
    // Empty, correct and wrong again: the mark goes whatever is typed, even when the same wrong
    // digit is repeated. Only the next check may set it again.
    for (std::int64_t replacement :
         {std::int64_t{0}, solutionOf(kOpenCell), wrongDigitFor(kOpenCell)}) {
        type(kOpenCell, wrongDigitFor(kOpenCell));
        game::markMistakes(game);
        ASSERT_EQ(mark(kOpenCell), 1);
        type(kOpenCell, replacement);
        EXPECT_EQ(mark(kOpenCell), 0) << replacement;
    }
}

TEST_F(GameTest, CongratulatesOnceAfterTheLastCorrectDigit) {
    dealEasy();
    fillAllOpenCellsCorrectlyExcept(kOpenCell);
    type(kOpenCell, solutionOf(kOpenCell));
    // The repaint comes first, so the last digit is already on the board when the box opens.
    EXPECT_EQ(view.take(), (Events{"repaint", kCongratulation}));
    EXPECT_EQ(game.state.congratulated, 1);

    type(kOpenCell, 0);
    type(kOpenCell, solutionOf(kOpenCell));
    // The grid is completed a second time, but the congratulated flag is still 1, so there are two
    // plain repaints and no message.
    EXPECT_EQ(view.take(), (Events{"repaint", "repaint"}));

    dealEasy();  // a new deal may congratulate again
    fillAllOpenCellsCorrectlyExcept(kOpenCell);
    type(kOpenCell, solutionOf(kOpenCell));
    EXPECT_EQ(view.take(), (Events{"repaint", kCongratulation}));
}

TEST_F(GameTest, ShowSolutionBlocksTheCongratulation) {
    dealEasy();
    fillAllOpenCellsCorrectlyExcept(kOpenCell);
    game::onShowSolution(game);
    // The command completes the grid itself, yet no congratulation follows.
    EXPECT_EQ(view.take(), (Events{"repaint"}));
    type(kOpenCell, 0);
    type(kOpenCell, solutionOf(kOpenCell));
    type(kOtherOpen, solutionOf(kOtherOpen));
    // Three entries, three repaints. The second and third leave a solved grid, which would
    // congratulate if the solution had not been shown.
    EXPECT_EQ(view.take(), (Events{"repaint", "repaint", "repaint"}));
}

TEST_F(GameTest, ADealLiftsTheBlockOfShowSolution) {
    dealEasy();
    game::onShowSolution(game);
    dealEasy();
    fillAllOpenCellsCorrectlyExcept(kOpenCell);
    type(kOpenCell, solutionOf(kOpenCell));
    EXPECT_EQ(view.take(), (Events{"repaint", kCongratulation}));
}

TEST_F(GameTest, HintThatCompletesTheGridDoesNotCongratulate) {
    dealEasy();
    fillAllOpenCellsCorrectlyExcept(kOpenCell);
    select(kOpenCell);
    game::onHint(game);
    // The hint fills the last cell, but only typing a digit leads to the congratulation.
    EXPECT_EQ(view.take(), (Events{"repaint", "focus"}));
    type(kOtherOpen, solutionOf(kOtherOpen));  // retyping a correct digit congratulates
    EXPECT_EQ(view.take(), (Events{"repaint", kCongratulation}));
}

TEST_F(GameTest, CheckCountsWrongPlayerDigitsOnlyAndKeepsMarks) {
    dealEasy();
    type(kOpenCell, wrongDigitFor(kOpenCell));
    type(kOtherOpen, solutionOf(kOtherOpen));
    select(5);  // position 4: open
    game::giveHint(game);
    type(5, wrongDigitFor(5));  // a revealed cell overwritten with a wrong digit counts
    view.take();

    game::onCheck(game);
    // Cells 2 and 5 are wrong and cell 3 is correct, which makes 2. The board is repainted before
    // the box opens, so the red marks are visible behind it.
    EXPECT_EQ(view.take(),
              (Events{"repaint", "message none [Sudoku] 2 cell(s) wrong, marked red.", "focus"}));
    game::onCheck(game);
    // A second check counts the same cells again; marks already set are neither skipped nor
    // toggled off.
    EXPECT_EQ(view.take()[1], "message none [Sudoku] 2 cell(s) wrong, marked red.");
    EXPECT_EQ(mark(kOpenCell), 1);
    EXPECT_EQ(mark(5), 1);
    EXPECT_EQ(mark(kOtherOpen), 0);
    EXPECT_EQ(mark(kGivenCell), 0);
}

TEST_F(GameTest, CheckReportInDutch) {
    // This game has its own state but shares the view, the random source and the directories with
    // the fixture's. The helpers select() and type() act on the fixture's game, so the entry below
    // is written out.
    Game dutch{{},
               view,
               text::textCatalogue(text::LanguageEdition::Dutch),
               random,
               {programDir.path(), fallbackDir.path()}};
    writeLibrary(1, {27});
    game::startNewPuzzle(dutch);
    view.take();
    game::onCheck(dutch);
    // All open cells are still empty here: an empty cell is not a mistake.
    EXPECT_EQ(view.take()[1], "message none [Sudoku] Geen fouten gevonden.");
    dutch.state.selectedCell = kOpenCell;
    game::enterDigit(dutch, wrongDigitFor(kOpenCell));
    view.take();
    game::onCheck(dutch);
    EXPECT_EQ(view.take()[1], "message none [Sudoku] 1 vakje(s) fout, rood gemarkeerd.");
}

TEST_F(GameTest, HintRevealsTheSelectedWrongOrEmptyCell) {
    dealEasy();
    type(kOpenCell, wrongDigitFor(kOpenCell));
    game::markMistakes(game);
    view.take();
    // The selected cell is wrong, so the hint goes to that very cell and the selection stays. Its
    // red mark goes too.
    game::onHint(game);
    EXPECT_EQ(view.take(), (Events{"repaint", "focus"}));
    EXPECT_EQ(game.state.selectedCell, kOpenCell);
    EXPECT_EQ(value(kOpenCell), solutionOf(kOpenCell));
    EXPECT_EQ(kind(kOpenCell), game::kRevealed);
    EXPECT_EQ(mark(kOpenCell), 0);
}

// Hints asked on a given or correct cell reveal the wrong and empty cells one
// by one, whichever kind is left.
TEST_F(GameTest, HintOnAGivenOrCorrectCellRevealsAWrongOrEmptyCell) {
    // Both lists hold cell numbers that must be open in the fixture, since type() refuses givens.
    // Neither may name cell 3, which has to stay correct for the selection below.
    struct Board {
        const char* name;
        std::vector<std::int64_t> wrong, empty;
    };
    const Board boards[] = {
        {"only a wrong cell", {41}, {}},
        {"wrong and empty cells", {41}, {kOpenCell, 80}},
    };
    for (const Board& board : boards) {
        dealEasy();
        // Solves the whole board first, so that the listed cells become the only wrong or empty
        // ones.
        fillAllOpenCellsCorrectlyExcept(-1);
        std::set<std::int64_t> left;
        for (const std::int64_t cell : board.wrong) type(cell, wrongDigitFor(cell));
        for (const std::int64_t cell : board.empty) type(cell, 0);
        left.insert(board.wrong.begin(), board.wrong.end());
        left.insert(board.empty.begin(), board.empty.end());
        // Taken before the loop, because left shrinks with each hint. The second board needs three
        // hints, for cells 2, 41 and 80.
        const std::size_t hints = left.size();
        for (std::size_t hint = 0; hint < hints; ++hint) {
            // Alternates between a given and a correct cell. Neither needs a hint, so the game has
            // to pick another cell.
            select(hint % 2 == 0 ? kGivenCell : kOtherOpen);
            game::giveHint(game);
            const auto picked = game.state.selectedCell;
            // The hint moves the selection to the cell it revealed. erase returns 0 for a cell
            // that was not left, so revealing one twice, or a correct one, fails here.
            EXPECT_EQ(left.erase(picked), 1u) << board.name << ": picked " << picked;
            EXPECT_EQ(kind(picked), game::kRevealed) << board.name;
            EXPECT_EQ(value(picked), solutionOf(picked)) << board.name;
        }
        EXPECT_TRUE(left.empty()) << board.name;
        EXPECT_TRUE(game::isSolved(game.state)) << board.name;
    }
}

TEST_F(GameTest, HintOnACorrectGridDoesNothing) {
    dealEasy();
    fillAllOpenCellsCorrectlyExcept(-1);
    view.take();
    const GameState before = game.state;
    game::onHint(game);
    // With nothing to reveal there is not even a repaint or a change of focus.
    EXPECT_TRUE(view.take().empty());
    EXPECT_EQ(game.state, before);
}

TEST_F(GameTest, ShowSolutionRevealsOnlyWrongOrEmptyCells) {
    dealEasy();
    // Sets up the three cases for an open cell: correct here, wrong and marked next, and cell 5
    // left empty.
    type(kOpenCell, solutionOf(kOpenCell));
    type(kOtherOpen, wrongDigitFor(kOtherOpen));
    game::markMistakes(game);
    game::onShowSolution(game);
    EXPECT_TRUE(game::isSolved(game.state));
    EXPECT_EQ(game.state.solutionShown, 1);
    EXPECT_EQ(kind(kOpenCell), game::kOpen) << "the player's correct digit stays the player's";
    EXPECT_EQ(kind(kOtherOpen), game::kRevealed);
    EXPECT_EQ(kind(5), game::kRevealed);
    EXPECT_EQ(kind(kGivenCell), game::kGiven);
    EXPECT_EQ(mark(kOtherOpen), 0);
}

}  // namespace
