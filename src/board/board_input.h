// What the player does on the board: a left press selects a cell, arrows move
// the selection, typed digits and the clearing keys go to digit entry.
#pragma once

#include <cstdint>
#include <optional>

#include "game/game.h"

namespace board {

// The Windows virtual-key codes the board reacts to (board_keys.h maps the
// toolkit's keys onto them).
namespace vk {
inline constexpr int kBackspace = 8;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kDelete = 46;
}  // namespace vk

enum class BoardEventKind { LeftPress, KeyPress, Character };

// One board event: a left press at (x, y) in device pixels from the canvas's
// top left corner, a key press with its virtual-key code, or a typed
// character (code 32 and above).
struct BoardEvent {
    BoardEventKind kind = BoardEventKind::KeyPress;
    double x = 0;
    double y = 0;
    int code = 0;

    static BoardEvent leftPress(double x, double y) { return {BoardEventKind::LeftPress, x, y, 0}; }
    static BoardEvent keyPress(int virtualKey) {
        return {BoardEventKind::KeyPress, 0, 0, virtualKey};
    }
    static BoardEvent character(int code) { return {BoardEventKind::Character, 0, 0, code}; }
};

// The cell under a device-pixel position, or nothing outside the cell area.
// The position is turned into logical units counted from the first cell's
// corner and rounded to the nearest unit, halves to even: a press up to half
// a unit before the first cell still hits it.
std::optional<std::int64_t> cellAt(double x, double y, double uiScale);

// Handles one board event: changes the selection (and repaints) or enters a
// digit through game::enterDigit, which repaints itself.
void handleBoardEvent(game::Game& game, const BoardEvent& event, double uiScale);

}  // namespace board
