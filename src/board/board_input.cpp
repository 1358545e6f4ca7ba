// handleBoardEvent: selection by pointer and arrows, digit entry by typing.
#include "board/board_input.h"

#include <cmath>

#include "board/board_geometry.h"

namespace board {
namespace {

constexpr int kCharSpace = 32;
constexpr int kCharZero = 48;
constexpr int kCharNine = 57;
constexpr int kLastIndex = kCellsPerSide - 1;

std::int64_t cellOf(std::int64_t row, std::int64_t column) {
    return row * kCellsPerSide + column + 1;
}

void select(game::Game& game, std::int64_t cell) {
    game.state.selectedCell = cell;
    game.view.repaintBoard();
}

// Logical units from the first cell's corner, to the nearest unit; nearbyint in
// the default rounding mode takes an exact half to the even neighbour.
double unitsFromCellArea(double devicePixels, double uiScale) {
    return std::nearbyint(devicePixels / uiScale - kCellAreaOrigin);
}

void handleKey(game::Game& game, int virtualKey) {
    const std::int64_t selected = game.state.selectedCell;
    std::int64_t row = (selected - 1) / kCellsPerSide;
    std::int64_t column = (selected - 1) % kCellsPerSide;
    switch (virtualKey) {
        case vk::kLeft:
            column = (column + kLastIndex) % kCellsPerSide;
            break;
        case vk::kRight:
            column = (column + 1) % kCellsPerSide;
            break;
        case vk::kUp:
            row = (row + kLastIndex) % kCellsPerSide;
            break;
        case vk::kDown:
            row = (row + 1) % kCellsPerSide;
            break;
        case vk::kDelete:
        case vk::kBackspace:
            game::enterDigit(game, 0);
            return;
        default:
            return;
    }
    select(game, cellOf(row, column));
}

void handleCharacter(game::Game& game, int code) {
    if (code > kCharZero && code <= kCharNine) {
        game::enterDigit(game, code - kCharZero);
    } else if (code == kCharZero || code == kCharSpace) {
        game::enterDigit(game, 0);
    }
}

}  // namespace

std::optional<std::int64_t> cellAt(double x, double y, double uiScale) {
    const double lx = unitsFromCellArea(x, uiScale);
    const double ly = unitsFromCellArea(y, uiScale);
    // A NaN fails these tests as well.
    const bool inside = lx >= 0 && lx < kCellAreaUnits && ly >= 0 && ly < kCellAreaUnits;
    if (!inside) return std::nullopt;
    return cellOf(static_cast<std::int64_t>(ly) / kCellUnits,
                  static_cast<std::int64_t>(lx) / kCellUnits);
}

void handleBoardEvent(game::Game& game, const BoardEvent& event, double uiScale) {
    switch (event.kind) {
        case BoardEventKind::LeftPress:
            if (const auto cell = cellAt(event.x, event.y, uiScale)) select(game, *cell);
            break;
        case BoardEventKind::KeyPress:
            handleKey(game, event.code);
            break;
        case BoardEventKind::Character:
            handleCharacter(game, event.code);
            break;
    }
}

}  // namespace board
