// What the main window's controls do: the dispatch rules of the event loop,
// kept here so they are tested without a window.  Every command does nothing
// while a box of the game is open (Game::boxOpen).
#pragma once

#include "game/game.h"

namespace game {

// "New puzzle": always deals.
void onNewPuzzle(Game& game);
// A level option was clicked: deals only when it is not the level on the board.
void onLevelOption(Game& game, core::Level level);
// "Check": marks, reports, then focuses the board.  Inert without a puzzle.
void onCheck(Game& game);
// "Hint" and "Show solution": inert without a puzzle.
void onHint(Game& game);
void onShowSolution(Game& game);
// "About Sudoku": the About dialog, with or without a puzzle, then the board's focus.
void onAbout(Game& game);

}  // namespace game
