// What the player does on the board, as every front end hands it over: a left
// press becomes a cell (hit-testing with uiScale), a key its Windows
// virtual-key code, a typed character its code.  handleBoardEvent turns them
// into the game's operations.
#pragma once

#include <cstdint>
#include <optional>

#include "core/cell_index.h"
#include "game/game.h"

namespace board {

// The Windows virtual-key codes the board reacts to.  A front end on another
// platform translates its key codes to these in one table.
namespace vk {
inline constexpr int kBackspace = 8;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kDelete = 46;
}  // namespace vk

enum class BoardEventKind { CellPress, KeyPress, Character };

// One board event: the left button pressed on a cell (cellAt found it), a key
// pressed with its virtual-key code, or a typed character (code 32 and above;
// a front end sends nothing for control characters).  A double click counts
// as a press.
struct BoardEvent {
    BoardEventKind kind = BoardEventKind::KeyPress;
    core::CellIndex cell = 0;  // CellPress
    int code = 0;              // KeyPress: virtual-key code; Character: character code

    static BoardEvent press(core::CellIndex cell) { return {BoardEventKind::CellPress, cell, 0}; }
    static BoardEvent keyPress(int virtualKey) { return {BoardEventKind::KeyPress, 0, virtualKey}; }
    static BoardEvent character(int code) { return {BoardEventKind::Character, 0, code}; }
};

// A character the platform reports as typed, as a board event: only codes 32
// and above are typed characters; a control character gives nothing.
std::optional<BoardEvent> typedCharacter(std::uint32_t code);

// The cell under a pointer position (x, y) in device pixels from the canvas's
// top left corner, or nothing outside the cell area.  uiScale is the one of
// the last picture (BoardPicture::uiScale).  The position is turned into
// logical units counted from the first cell's corner and rounded to the
// nearest unit, halves to even: a press up to half a unit before the first
// cell still hits it.
std::optional<core::CellIndex> cellAt(double x, double y, double uiScale);

// The table of the board: a press selects its cell; Left, Right, Up and Down
// move the selection with wrap-around in its row or column; typed 1..9 enter
// that digit; typed 0 or space, Delete and Backspace clear the cell; any other
// key or character does nothing.  Selection goes through game::selectCell and
// digits through game::enterDigit, which repaint the board themselves.
void handleBoardEvent(game::Game& game, const BoardEvent& event);

// The digit the table above enters for the event, 0 for a clear; none for an
// event that enters nothing.
std::optional<std::int64_t> enteredDigit(const BoardEvent& event);

}  // namespace board
