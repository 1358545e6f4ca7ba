// A cell of the high-contrast board: two colours per cell, and a shape for
// every state that the normal board tells by colour alone.
#pragma once

#include "board/high_contrast_scheme.h"
#include "board/picture_builder.h"
#include "game/game_state.h"

namespace board {

// Paints cell's background, its marks and its digit in a mended scheme
// (highContrastScheme).  The selected cell is filled with the highlight and
// drawn in the highlight text, every other cell in the window's colours; the
// row, column and box of the selection are not shown, since no fifth colour
// would keep its contrast in every scheme.  The marks, in logical units from
// the cell's top left corner (the grid lines cover its first one or two units
// and its last one):
//
//      3                          37
//    3 +--------------------------+      a digit marked wrong: a ring 3 units
//      |  +--+            +--+    |      thick, 3..37 across and down
//      |  |  |    ####    |  |    |
//      |  |  |      ##    |  |    |      a revealed digit: a bar either side,
//      |  |  |     ##     |  |    |      8..10 and 30..32 across, 9..31 down
//      |  +--+     ##     +--+    |
//      |       ==========         |      the player's digit: a bar under it,
//   37 +--------------------------+      12..28 across, 31..33 down
//
// A given digit stands alone.  The marks keep clear of the digit's glyph and
// of each other, so a revealed or the player's digit can carry a wrong mark.
void addHighContrastCell(PictureBuilder& out, const game::GameState& state, core::CellIndex cell,
                         const SystemColours& scheme);

}  // namespace board
