// The board input: hit-testing by the board's rounding at several scales,
// presses and arrow keys moving the selection through the game, and which
// characters and keys enter digits.
#include "board/board_input.h"

#include <gtest/gtest.h>

#include "game/recording_view.h"

namespace {

using board::BoardEvent;

// The expected cells agree with dividing the pointer by the scale, rounding halves up, and
// accepting units 2 to 361 in steps of 40. At 1.25, x = 51 is 40.8, rounded to 41 and still in the
// first column, while 52 is 41.6, rounded to 42 and in the second. At 2.0, 3 becomes 1.5 and then
// 2, the first unit inside; 723 becomes 361.5 and then 362, outside.
TEST(BoardHitTest, PointerToCellAtEachScale) {
    struct Case {
        double x, y, scale;
        std::int64_t cell;  // 0: outside the cell area
    };
    const Case cases[] = {
        {2, 2, 1.0, 1},       {361, 361, 1.0, 81}, {1, 100, 1.0, 0},    {362, 100, 1.0, 0},
        {100, 1, 1.0, 0},     {100, 362, 1.0, 0},  {41, 41, 1.0, 1},    {42, 42, 1.0, 11},
        {2, 2, 1.25, 1},      {1, 2, 1.25, 0},     {51, 2, 1.25, 1},    {52, 2, 1.25, 2},
        {451, 451, 1.25, 81}, {452, 2, 1.25, 0},   {3, 100, 2.0, 10},   {1, 100, 2.0, 0},
        {81, 100, 2.0, 10},   {83, 100, 2.0, 11},  {722, 100, 2.0, 18}, {723, 100, 2.0, 0},
        {100, 723, 2.0, 0},   {100, 3, 2.0, 2},
    };
    for (const Case& c : cases) {
        // Cells are numbered from 1, so 0 is free to stand for an empty result.
        const auto cell = board::cellAt(c.x, c.y, c.scale);
        EXPECT_EQ(cell.value_or(0), c.cell) << "(" << c.x << ", " << c.y << ") at " << c.scale;
    }
}

class BoardInput : public ::testing::Test {
  protected:
    // The view and the random source are declared before the game because its constructor receives
    // them, and members are built in declaration order.
    RecordingView view;
    core::RandomSource random{1};
    game::Game game{{}, view, text::textCatalogue(text::LanguageEdition::English), random, {}};

    // The solution is indexed by position from 0, while kinds and values are indexed by cell from
    // 1. Position 0 therefore belongs to cell 1, whose solution digit 1 equals the given placed
    // there. The rows all read 1 to 9, so this is no valid grid, just a known digit for each cell.
    void load() {
        game.state.puzzleLoaded = 1;
        for (std::size_t position = 0; position < 81; ++position) {
            game.state.record.solution[position] = static_cast<std::uint8_t>(position % 9 + 1);
        }
        game.state.kinds[1] = game::kGiven;
        game.state.values[1] = 1;
    }
    void handle(const BoardEvent& event) { board::handleBoardEvent(game, event); }
};

// Wrapping stays on the same line: left from 37, the start of its row, goes to 45 at the end of
// that row, not to 36. Up from 4 goes to 76, which is 4 + 8 × 9.
TEST_F(BoardInput, ArrowsMoveWithinTheRowOrColumnAndWrap) {
    struct Case {
        std::int64_t from;
        int key;
        std::int64_t to;
    };
    const Case cases[] = {
        {37, board::vk::kLeft, 45},  {45, board::vk::kRight, 37}, {41, board::vk::kLeft, 40},
        {41, board::vk::kRight, 42}, {4, board::vk::kUp, 76},     {76, board::vk::kDown, 4},
        {41, board::vk::kUp, 32},    {41, board::vk::kDown, 50},  {1, board::vk::kLeft, 9},
        {81, board::vk::kDown, 9},
    };
    for (const bool loaded : {false, true}) {
        game.state.puzzleLoaded = loaded ? 1 : 0;  // selection moves with or without a puzzle
        for (const Case& c : cases) {
            game.state.selectedCell = c.from;
            handle(BoardEvent::keyPress(c.key));
            EXPECT_EQ(game.state.selectedCell, c.to) << c.from << " key " << c.key;
            // One repaint per key is expected in each round, so a second repaint or a call left
            // over from the round before would fail.
            EXPECT_EQ(view.take(), std::vector<std::string>{"repaint"});
        }
    }
}

TEST_F(BoardInput, PressSelectsItsCellWithOrWithoutAPuzzle) {
    for (const bool loaded : {false, true}) {
        game.state.puzzleLoaded = loaded ? 1 : 0;
        // The event carries the cell itself, so these presses skip the conversion from pointer
        // position to cell.
        handle(BoardEvent::press(18));
        EXPECT_EQ(game.state.selectedCell, 18);
        EXPECT_EQ(view.take(), std::vector<std::string>{"repaint"});
        handle(BoardEvent::press(1));
        EXPECT_EQ(game.state.selectedCell, 1);
        EXPECT_EQ(view.take(), std::vector<std::string>{"repaint"});
    }
}

TEST_F(BoardInput, CharactersAndClearingKeysEnterDigits) {
    load();
    struct Case {
        BoardEvent event;
        std::int64_t value;  // in the selected cell afterwards, which starts as 4
    };
    // '/' and ':' are the character codes just below '0' and just above '9'. The key code '5' must
    // do nothing, since the digit arrives as a character, and character code 9 is Tab, not the
    // digit 9.
    const Case cases[] = {
        {BoardEvent::character('1'), 1},
        {BoardEvent::character('9'), 9},
        {BoardEvent::character('5'), 5},
        {BoardEvent::character('0'), 0},
        {BoardEvent::character(' '), 0},
        {BoardEvent::keyPress(board::vk::kDelete), 0},
        {BoardEvent::keyPress(board::vk::kBackspace), 0},
        {BoardEvent::character('a'), 4},
        {BoardEvent::character('/'), 4},
        {BoardEvent::character(':'), 4},
        {BoardEvent::keyPress('5'), 4},
        {BoardEvent::keyPress(13), 4},  // Return
        {BoardEvent::keyPress(9), 4},   // Tab
        {BoardEvent::character(9), 4},
    };
    for (const Case& c : cases) {
        // Each case starts again from a wrongly marked 4 in cell 2, so no result depends on the
        // case before it.
        game.state.selectedCell = 2;
        game.state.values[2] = 4;
        game.state.wrongMarks[2] = 1;
        handle(c.event);
        EXPECT_EQ(game.state.values[2], c.value) << "code " << c.event.code;
        // No case enters a 4, so an expected 4 means the input was ignored. An accepted input also
        // clears the wrong mark, even though 1, 9 and 5 all differ from the solution digit 2, and
        // makes exactly one view call. An ignored input leaves the mark and makes none.
        const bool entered = c.value != 4;
        EXPECT_EQ(game.state.wrongMarks[2], entered ? 0 : 1);
        EXPECT_EQ(view.take().size(), entered ? 1u : 0u) << "code " << c.event.code;
    }
}

// What a front end reports as typed: control characters are no typed
// characters, everything from the space on is.
TEST(TypedCharacter, OnlyCodesFromTheSpaceOn) {
    // The limit lies between 31 and 32. Code 127 counts as typed although it is a control
    // character in ASCII, and codes beyond one byte such as 0x20AC must pass unshortened.
    const struct {
        std::uint32_t code;
        bool typed;
    } cases[] = {{0, false}, {8, false},  {9, false},  {13, false}, {27, false},  {31, false},
                 {32, true}, {'0', true}, {'9', true}, {127, true}, {0xE9, true}, {0x20AC, true}};
    for (const auto& c : cases) {
        const auto event = board::typedCharacter(c.code);
        ASSERT_EQ(event.has_value(), c.typed) << c.code;
        if (!event) continue;
        EXPECT_EQ(event->kind, board::BoardEventKind::Character) << c.code;
        EXPECT_EQ(event->code, static_cast<int>(c.code));
    }
}

TEST_F(BoardInput, DigitsChangeNothingWithoutAPuzzleOrOnAGiven) {
    handle(BoardEvent::character('3'));
    handle(BoardEvent::keyPress(board::vk::kDelete));
    EXPECT_EQ(game.state.values[1], 0);
    EXPECT_TRUE(view.take().empty());

    // Cell 1 is now a given holding 1. A 3 would overwrite it and a 0 would clear it, so a
    // remaining 1 shows that both were refused.
    load();
    game.state.selectedCell = 1;
    handle(BoardEvent::character('3'));
    handle(BoardEvent::character('0'));
    EXPECT_EQ(game.state.values[1], 1);
    EXPECT_TRUE(view.take().empty());
}

}  // namespace
