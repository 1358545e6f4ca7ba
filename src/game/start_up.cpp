// The steps of start-up that come before and after the window is built.
#include "game/start_up.h"

#include "rater/grid_tables.h"

namespace game {

core::RandomSource prepareStartUp() {
    rater::buildGridTables();
    return core::RandomSource::fromEntropy();
}

void startGame(Game& game) {
    game.view.repaintBoard();  // the empty board, before the first deal
    startNewPuzzle(game);
}

}  // namespace game
