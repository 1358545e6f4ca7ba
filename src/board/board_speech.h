// What a screen reader hears of the board: each cell's name, which cells and
// which selection a game change must announce, which cell must be spoken, and
// what a new deal says.  Both front ends hand these to their platform's
// accessibility interface unchanged.
#pragma once

#include <string>
#include <vector>

#include "board/board_input.h"
#include "game/game_state.h"
#include "text/text_catalogue.h"

namespace board {

using core::CellIndex;

// What the cell shows, in the order the board picture decides it: a given is
// never marked, a mark outweighs the revealed colour, an empty cell is empty
// whatever its kind.
text::CellShows cellShows(const game::GameState& state, CellIndex cell);

// "Row 3, column 5, 7, given" in the catalogue's language.
std::string cellName(const text::TextCatalogue& texts, const game::GameState& state,
                     CellIndex cell);

// The changes between two states that a screen reader must be told about.
struct BoardAnnouncement {
    std::vector<CellIndex> renamedCells;  // cells whose name differs, ascending
    CellIndex newSelection = 0;           // the selected cell when it moved, else 0
    // The cell the player must hear now, as the focused cell: the new
    // selection, or the selected cell when its name changed; else 0.
    CellIndex spokenCell = 0;

    bool empty() const { return renamedCells.empty() && newSelection == 0 && spokenCell == 0; }
};

BoardAnnouncement announcementBetween(const game::GameState& before, const game::GameState& after);

// After a board event: a digit or a clear that left the selected cell's name
// as it was (a given refuses it, or the cell already showed it) speaks the
// cell all the same, so that the player hears the key's result; the repaint
// announced every other change already.
BoardAnnouncement announcementOfEntry(const BoardEvent& event, const game::GameState& before,
                                      const game::GameState& after);

// What a new deal says, in one breath: the window title, the info text's lines
// as sentences and the selected cell as it now reads, e.g. "Sudoku - Medium
// #9872. 30 given digits. Hardest technique: X-Wing. Row 1, column 1, 5, given."
std::string dealSpeech(const text::TextCatalogue& texts, const game::GameState& state,
                       const std::string& title, const std::string& infoText);

// Remembers the board as last announced, so that each repaint announces only
// what changed since.  It starts from the empty board with cell 1 selected,
// which is what the window shows before the first deal.
class BoardAnnouncer {
  public:
    BoardAnnouncement update(const game::GameState& state);
    // The state as last announced, which is what the board shows.
    const game::GameState& announced() const { return announced_; }

  private:
    game::GameState announced_;
};

}  // namespace board
