// Cell names and the announcements of a game change.
#include "board/board_speech.h"

namespace board {
namespace {

std::size_t slot(CellIndex cell) {
    return static_cast<std::size_t>(cell);
}

}  // namespace

text::CellShows cellShows(const game::GameState& state, CellIndex cell) {
    using text::CellShows;
    if (state.values[slot(cell)] == 0) return CellShows::Empty;
    if (state.kinds[slot(cell)] == game::kGiven) return CellShows::Given;
    if (state.wrongMarks[slot(cell)] != 0) return CellShows::MarkedWrong;
    if (state.kinds[slot(cell)] == game::kRevealed) return CellShows::Revealed;
    return CellShows::PlayerDigit;
}

std::string cellName(const text::TextCatalogue& texts, const game::GameState& state,
                     CellIndex cell) {
    return texts.cellName(core::rowOf(cell) + 1, core::columnOf(cell) + 1, state.values[slot(cell)],
                          cellShows(state, cell));
}

BoardAnnouncement announcementBetween(const game::GameState& before, const game::GameState& after) {
    BoardAnnouncement announcement;
    for (CellIndex cell = core::kFirstCell; cell <= core::kLastCell; ++cell) {
        if (before.values[slot(cell)] != after.values[slot(cell)] ||
            cellShows(before, cell) != cellShows(after, cell)) {
            announcement.renamedCells.push_back(cell);
        }
    }
    if (before.selectedCell != after.selectedCell) announcement.newSelection = after.selectedCell;
    return announcement;
}

BoardAnnouncement BoardAnnouncer::update(const game::GameState& state) {
    BoardAnnouncement announcement = announcementBetween(announced_, state);
    announced_ = state;
    return announcement;
}

}  // namespace board
