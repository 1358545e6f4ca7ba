// The board canvas as assistive technology sees it: a table of 81 cells named
// by the board's speech, and the events that tell a screen reader what moved
// or changed.
#pragma once

#include "board/board_speech.h"

namespace qt {

class BoardCanvas;

// Registers, once, the factory that gives every board canvas its interface.
void installBoardAccessibility();

// Raises a name change for every renamed cell, and a focus event for the
// cell to be spoken (a new selection, or the selected cell that changed or
// was typed on); a focus event only while the canvas has the keyboard focus.
void announceBoardChanges(BoardCanvas& canvas, const board::BoardAnnouncement& announcement);

// A focus event for the selected cell, for when the canvas gains the focus.
void announceSelectedCell(BoardCanvas& canvas);

}  // namespace qt
