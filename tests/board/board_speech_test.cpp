// The cell names a screen reader hears, and which cells and selection each
// game change announces, driven through the game's own operations.
#include "board/board_speech.h"

#include <gtest/gtest.h>

#include <cmath>

#include "board/board_geometry.h"
#include "board/board_input.h"
#include "game/recording_view.h"
#include "support/board_states.h"
#include "support/puzzle_fixture.h"

namespace {

using board::BoardAnnouncement;
using core::CellIndex;
using Cells = std::vector<CellIndex>;

const text::TextCatalogue& english() {
    return text::textCatalogue(text::LanguageEdition::English);
}
const text::TextCatalogue& dutch() {
    return text::textCatalogue(text::LanguageEdition::Dutch);
}

TEST(CellName, EachKindInBothEditionsFromTheGameState) {
    game::GameState state = fixture::digitsOfEachKind();
    state.kinds[4] = game::kRevealed;  // a revealed cell the player cleared
    state.kinds[5] = game::kRevealed;  // a revealed cell the player overwrote wrongly, then Check
    state.values[5] = 4;
    state.wrongMarks[5] = 1;
    state.values[81] = 6;  // the player's digit, bottom right
    const std::vector<std::tuple<CellIndex, std::string, std::string>> cases = {
        {1, "Row 1, column 1, 5, given", "Rij 1, kolom 1, 5, gegeven"},
        {2, "Row 1, column 2, 7, revealed", "Rij 1, kolom 2, 7, onthuld"},
        {3, "Row 1, column 3, 3, marked wrong", "Rij 1, kolom 3, 3, fout gemarkeerd"},
        {4, "Row 1, column 4, empty", "Rij 1, kolom 4, leeg"},
        {5, "Row 1, column 5, 4, marked wrong", "Rij 1, kolom 5, 4, fout gemarkeerd"},
        {10, "Row 2, column 1, empty", "Rij 2, kolom 1, leeg"},
        {81, "Row 9, column 9, 6", "Rij 9, kolom 9, 6"},
    };
    for (const auto& [cell, inEnglish, inDutch] : cases) {
        EXPECT_EQ(board::cellName(english(), state, cell), inEnglish) << cell;
        EXPECT_EQ(board::cellName(dutch(), state, cell), inDutch) << cell;
    }
}

TEST(CellDeviceRect, IsTheCellsSquareInDevicePixelsAndAPressWithinHitsIt) {
    const std::vector<std::tuple<CellIndex, double, core::DeviceRect>> cases = {
        {1, 1.0, {2, 2, 40, 40}},
        {81, 1.0, {322, 322, 40, 40}},
        {11, 1.25, {53, 53, 50, 50}},
        {41, 2.0, {324, 324, 80, 80}},
    };
    for (const auto& [cell, scale, expected] : cases) {
        const core::DeviceRect square = board::cellDeviceRect(cell, scale);
        EXPECT_EQ(square, expected) << cell << " at " << scale;
        // Hit-testing rounds to whole units, so stay one unit inside the edges.
        const double inset = std::ceil(scale);
        const double left = static_cast<double>(square.left) + inset;
        const double top = static_cast<double>(square.top) + inset;
        const double right = static_cast<double>(square.left + square.width - 1) - inset;
        const double bottom = static_cast<double>(square.top + square.height - 1) - inset;
        for (const auto& [x, y] : {std::pair{left, top}, std::pair{right, bottom},
                                   std::pair{left, bottom}, std::pair{right, top}}) {
            EXPECT_EQ(board::cellAt(x, y, scale).value_or(0), cell)
                << cell << " at " << scale << ": " << x << ", " << y;
        }
    }
}

// A loaded puzzle of the fixture (givens on every third cell), played through
// the game's operations; each step is compared with the state before it.
class BoardAnnouncements : public ::testing::Test {
  protected:
    RecordingView view;
    core::RandomSource random{3};
    game::Game game{{}, view, english(), random, {}};
    game::GameState before;

    void SetUp() override {
        const library::PuzzleRecord record = fixture::record(30, 8);
        game.state.record = record;
        for (CellIndex cell = 1; cell <= 81; ++cell) {
            game.state.values[static_cast<std::size_t>(cell)] = record.givens[cell - 1];
            game.state.kinds[static_cast<std::size_t>(cell)] =
                fixture::isGiven(cell) ? game::kGiven : game::kOpen;
        }
        game.state.puzzleLoaded = 1;
        before = game.state;
    }
    void select(CellIndex cell) {
        board::handleBoardEvent(game, board::BoardEvent::press(cell));
        before = game.state;
    }
    void type(CellIndex cell, std::int64_t digit) {
        select(cell);
        game::enterDigit(game, digit);
        before = game.state;
    }
    // What happened since the last step.
    BoardAnnouncement step() {
        BoardAnnouncement announcement = board::announcementBetween(before, game.state);
        before = game.state;
        return announcement;
    }
};

TEST_F(BoardAnnouncements, SelectionMovesAnnounceTheNewCellOnly) {
    select(5);
    board::handleBoardEvent(game, board::BoardEvent::keyPress(board::vk::kRight));
    BoardAnnouncement moved = step();
    EXPECT_EQ(moved.newSelection, 6);
    EXPECT_EQ(moved.spokenCell, 6);
    EXPECT_EQ(moved.renamedCells, Cells{});

    board::handleBoardEvent(game, board::BoardEvent::press(6));  // the same cell again
    EXPECT_TRUE(step().empty());
    board::handleBoardEvent(game, board::BoardEvent::press(80));
    EXPECT_EQ(step().newSelection, 80);
}

TEST_F(BoardAnnouncements, DigitEntryRenamesOnlyACellWhoseNameChanges) {
    select(2);
    const std::vector<std::tuple<std::int64_t, Cells>> cases = {
        {4, Cells{2}},  // empty to a digit
        {4, Cells{}},   // the same digit again
        {5, Cells{2}},  // another digit
        {0, Cells{2}},  // cleared
        {0, Cells{}},   // cleared again
    };
    for (const auto& [digit, renamed] : cases) {
        game::enterDigit(game, digit);
        const BoardAnnouncement announcement = step();
        EXPECT_EQ(announcement.renamedCells, renamed) << digit;
        EXPECT_EQ(announcement.newSelection, 0) << digit;
        EXPECT_EQ(announcement.spokenCell, renamed.empty() ? 0 : 2) << digit;
    }
    select(1);  // a given refuses the digit: nothing to say
    game::enterDigit(game, 9);
    EXPECT_TRUE(step().empty());
}

TEST_F(BoardAnnouncements, CheckRenamesTheNewlyMarkedCellsOnly) {
    type(2, fixture::wrongDigitFor(2));
    type(3, fixture::solutionOf(3));
    type(5, fixture::wrongDigitFor(5));
    game::markMistakes(game);
    EXPECT_EQ(step().renamedCells, (Cells{2, 5}));
    game::markMistakes(game);  // the same marks: no name changes
    EXPECT_TRUE(step().empty());
    type(5, fixture::wrongDigitFor(5));  // retyping the same digit drops the mark
    EXPECT_EQ(board::cellShows(before, 5), text::CellShows::PlayerDigit);
}

TEST_F(BoardAnnouncements, HintOnAGivenRevealsAndSelectsAnotherCell) {
    select(1);
    game::giveHint(game);
    const BoardAnnouncement hint = step();
    ASSERT_NE(hint.newSelection, 0);
    EXPECT_EQ(hint.renamedCells, Cells{hint.newSelection});
    EXPECT_EQ(board::cellShows(game.state, hint.newSelection), text::CellShows::Revealed);

    type(2, fixture::wrongDigitFor(2));
    game::giveHint(game);  // on the selected wrong cell: renamed, selection stays
    const BoardAnnouncement inPlace = step();
    EXPECT_EQ(inPlace.renamedCells, Cells{2});
    EXPECT_EQ(inPlace.newSelection, 0);
    EXPECT_EQ(inPlace.spokenCell, 2);
}

// Every digit or clear key is heard: a repaint speaks a cell whose name
// changed, and the key's own announcement speaks one whose name stayed.
TEST_F(BoardAnnouncements, EveryDigitOrClearKeySpeaksTheSelectedCellOnce) {
    using board::BoardEvent;
    const std::vector<std::tuple<CellIndex, BoardEvent, CellIndex, CellIndex>> cases = {
        // cell, event, spoken by the repaint, spoken by the key's announcement
        {2, BoardEvent::character('4'), 2, 0},               // empty to a digit
        {2, BoardEvent::character('4'), 0, 2},               // the same digit again
        {2, BoardEvent::character(' '), 2, 0},               // cleared
        {2, BoardEvent::keyPress(board::vk::kDelete), 0, 2},  // cleared again
        {2, BoardEvent::keyPress(board::vk::kBackspace), 0, 2},
        {2, BoardEvent::character('0'), 0, 2},
        {1, BoardEvent::character('9'), 0, 1},               // a given refuses it
        {1, BoardEvent::keyPress(board::vk::kDelete), 0, 1},
        {2, BoardEvent::character('a'), 0, 0},               // no key of the board
        {2, BoardEvent::keyPress(board::vk::kRight), 3, 0},  // a move is no entry
    };
    for (const auto& [cell, event, byRepaint, byKey] : cases) {
        select(cell);
        board::handleBoardEvent(game, event);
        const BoardAnnouncement key = board::announcementOfEntry(event, before, game.state);
        EXPECT_EQ(step().spokenCell, byRepaint) << cell << " " << event.code;
        EXPECT_EQ(key.spokenCell, byKey) << cell << " " << event.code;
        EXPECT_TRUE(key.renamedCells.empty());
    }
}

TEST_F(BoardAnnouncements, ShowSolutionRenamesEveryFilledOrCorrectedCell) {
    type(2, fixture::solutionOf(2));  // correct: keeps the player's colour and name
    type(3, fixture::wrongDigitFor(3));
    game::showSolution(game);
    const Cells renamed = step().renamedCells;
    Cells expected;
    for (CellIndex cell = 1; cell <= 81; ++cell) {
        if (!fixture::isGiven(cell) && cell != 2) expected.push_back(cell);
    }
    EXPECT_EQ(renamed, expected);
}

TEST(DealSpeech, TitleInfoAndSelectedCellAsSentencesInBothEditions) {
    game::GameState state = fixture::digitsOfEachKind();
    state.selectedCell = 1;
    EXPECT_EQ(board::dealSpeech(english(), state, "Sudoku - Medium #9872",
                                english().infoText(30, 8)),
              "Sudoku - Medium #9872. 30 given digits. Hardest technique: X-Wing. "
              "Row 1, column 1, 5, given.");
    state.selectedCell = 4;
    EXPECT_EQ(board::dealSpeech(dutch(), state, "Sudoku - Moeilijk #7", dutch().infoText(24, 1)),
              "Sudoku - Moeilijk #7. 24 gegeven cijfers. Zwaarste techniek: Naked single. "
              "Rij 1, kolom 4, leeg.");
}

TEST(BoardAnnouncer, AnnouncesEachChangeOnceFromTheEmptyBoard) {
    board::BoardAnnouncer announcer;
    game::GameState state;
    EXPECT_TRUE(announcer.update(state).empty());  // the board before the first deal
    state = fixture::digitsOfEachKind();
    state.selectedCell = 40;
    const BoardAnnouncement dealt = announcer.update(state);
    EXPECT_EQ(dealt.renamedCells, (Cells{1, 2, 3}));
    EXPECT_EQ(dealt.newSelection, 40);
    EXPECT_TRUE(announcer.update(state).empty());  // a repaint without change
}

}  // namespace
