// What a screen reader hears of the board: each cell's name, and which cells
// and which selection a game change must announce.  Both front ends hand these
// to their platform's accessibility interface unchanged.
#pragma once

#include <string>
#include <vector>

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

    bool empty() const { return renamedCells.empty() && newSelection == 0; }
};

BoardAnnouncement announcementBetween(const game::GameState& before, const game::GameState& after);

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
