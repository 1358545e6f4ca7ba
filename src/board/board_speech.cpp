// Cell names, the announcements of a game change and the speech of a deal.
#include "board/board_speech.h"

#include <algorithm>

#include "text/spoken_text.h"

namespace board {
namespace {

// Cell numbers index the state's arrays directly, without subtracting one.
std::size_t slot(CellIndex cell) {
    return static_cast<std::size_t>(cell);
}

// Whether the cell's name differs between the two states: its digit or what it shows.
bool nameChanged(const game::GameState& before, const game::GameState& after, CellIndex cell) {
    return before.values[slot(cell)] != after.values[slot(cell)] ||
           cellShows(before, cell) != cellShows(after, cell);
}

}  // namespace

// The order of the tests decides what is heard: an empty cell reads as empty even if it is marked,
// a given hides a mark, and a revealed digit with a mark reads as marked wrong.
text::CellShows cellShows(const game::GameState& state, CellIndex cell) {
    using text::CellShows;
    if (state.values[slot(cell)] == 0) return CellShows::Empty;
    if (state.kinds[slot(cell)] == game::kGiven) return CellShows::Given;
    if (state.wrongMarks[slot(cell)] != 0) return CellShows::MarkedWrong;
    if (state.kinds[slot(cell)] == game::kRevealed) return CellShows::Revealed;
    return CellShows::PlayerDigit;
}

// Rows and columns are counted from 0 inside the program and from 1 in speech, hence the added
// ones.
std::string cellName(const text::TextCatalogue& texts, const game::GameState& state,
                     CellIndex cell) {
    return texts.cellName(core::rowOf(cell) + 1, core::columnOf(cell) + 1, state.values[slot(cell)],
                          cellShows(state, cell));
}

BoardAnnouncement announcementBetween(const game::GameState& before, const game::GameState& after) {
    BoardAnnouncement announcement;
    // Going up through the cells keeps renamedCells sorted, which the binary search below depends
    // on.
    for (CellIndex cell = core::kFirstCell; cell <= core::kLastCell; ++cell) {
        if (nameChanged(before, after, cell)) announcement.renamedCells.push_back(cell);
    }
    // A moved selection is spoken whether or not the new cell's name changed. If it stayed, the
    // selected cell is spoken only when it is among the renamed ones.
    if (before.selectedCell != after.selectedCell) {
        announcement.newSelection = after.selectedCell;
        announcement.spokenCell = after.selectedCell;
    } else if (std::binary_search(announcement.renamedCells.begin(),
                                  announcement.renamedCells.end(), after.selectedCell)) {
        announcement.spokenCell = after.selectedCell;
    }
    return announcement;
}

// Needs the state from before the event was handled. Typing 5 on a given 7 leaves both states
// alike, so just spokenCell is set. An event that enters no digit, a moved selection or a changed
// name gives an empty announcement.
BoardAnnouncement announcementOfEntry(const BoardEvent& event, const game::GameState& before,
                                      const game::GameState& after) {
    const CellIndex selected = after.selectedCell;
    const bool unchanged = before.selectedCell == selected && !nameChanged(before, after, selected);
    if (!enteredDigit(event) || !unchanged) return {};
    BoardAnnouncement announcement;
    announcement.spokenCell = selected;
    return announcement;
}

std::string dealSpeech(const text::TextCatalogue& texts, const game::GameState& state,
                       const std::string& title, const std::string& infoText) {
    std::vector<std::string> lines = text::linesOf(infoText);
    // The title goes in front of the info lines and the selected cell's name after them, so the
    // player hears last where the selection is.
    lines.insert(lines.begin(), title);
    lines.push_back(cellName(texts, state, state.selectedCell));
    return text::asSentences(lines);
}

// Compares before it overwrites the remembered state; the other way round nothing would ever
// differ. A second call with the same state gives an empty announcement.
BoardAnnouncement BoardAnnouncer::update(const game::GameState& state) {
    BoardAnnouncement announcement = announcementBetween(announced_, state);
    announced_ = state;
    return announcement;
}

}  // namespace board
