// handleBoardEvent and hit-testing: selection by pointer and arrows, digit
// entry by typing.
#include "board/board_input.h"

#include <cmath>

#include "board/board_geometry.h"

namespace board {
namespace {

constexpr int kCharSpace = 32;
constexpr int kCharZero = 48;
constexpr int kCharNine = 57;
constexpr std::int64_t kOneBack = core::kBoardSide - 1;  // a step back, wrapping around

// Logical units from the first cell's corner, to the nearest unit; nearbyint in
// the default rounding mode takes an exact half to the even neighbour.
double unitsFromCellArea(double devicePixels, double uiScale) {
    return std::nearbyint(devicePixels / uiScale - kCellAreaOrigin);
}

// Left, Right, Up and Down move the selection, wrapping around.
void moveSelection(game::Game& game, int virtualKey) {
    const core::CellIndex selected = game.state.selectedCell;
    std::int64_t row = core::rowOf(selected);
    std::int64_t column = core::columnOf(selected);
    switch (virtualKey) {
        case vk::kLeft:
            column = (column + kOneBack) % core::kBoardSide;
            break;
        case vk::kRight:
            column = (column + 1) % core::kBoardSide;
            break;
        case vk::kUp:
            row = (row + kOneBack) % core::kBoardSide;
            break;
        case vk::kDown:
            row = (row + 1) % core::kBoardSide;
            break;
        default:
            return;
    }
    game::selectCell(game, core::cellOf(row, column));
}

}  // namespace

std::optional<BoardEvent> typedCharacter(std::uint32_t code) {
    if (code < kCharSpace) return std::nullopt;
    return BoardEvent::character(static_cast<int>(code));
}

std::optional<core::CellIndex> cellAt(double x, double y, double uiScale) {
    const double lx = unitsFromCellArea(x, uiScale);
    const double ly = unitsFromCellArea(y, uiScale);
    // A NaN fails these tests as well.
    const bool inside = lx >= 0 && lx < kCellAreaUnits && ly >= 0 && ly < kCellAreaUnits;
    if (!inside) return std::nullopt;
    return core::cellOf(static_cast<std::int64_t>(ly) / kCellUnits,
                        static_cast<std::int64_t>(lx) / kCellUnits);
}

std::optional<std::int64_t> enteredDigit(const BoardEvent& event) {
    switch (event.kind) {
        case BoardEventKind::KeyPress:
            if (event.code == vk::kDelete || event.code == vk::kBackspace) return 0;
            break;
        case BoardEventKind::Character:
            if (event.code >= kCharZero && event.code <= kCharNine) return event.code - kCharZero;
            if (event.code == kCharSpace) return 0;
            break;
        case BoardEventKind::CellPress:
            break;
    }
    return std::nullopt;
}

void handleBoardEvent(game::Game& game, const BoardEvent& event) {
    if (const auto digit = enteredDigit(event)) {
        game::enterDigit(game, *digit);
        return;
    }
    switch (event.kind) {
        case BoardEventKind::CellPress:
            game::selectCell(game, event.cell);
            break;
        case BoardEventKind::KeyPress:
            moveSelection(game, event.code);
            break;
        case BoardEventKind::Character:
            break;
    }
}

}  // namespace board
