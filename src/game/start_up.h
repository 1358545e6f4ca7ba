// The start-up order every front end follows around building its window:
//
//   core::RandomSource random = game::prepareStartUp();  // before the window
//   ... build the main window, whose Game draws on random ...
//   game::startGame(window.game());                      // once it is built
#pragma once

#include "core/random_source.h"
#include "game/game.h"

namespace game {

// The rater's tables, built once, then the random source of the whole run.
core::RandomSource prepareStartUp();

// The empty board painted, then the first puzzle dealt at the checked level
// (option 1 at start: an Easy one).  A failed deal leaves the empty board.
void startGame(Game& game);

}  // namespace game
