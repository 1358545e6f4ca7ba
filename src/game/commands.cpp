// The event loop's dispatch rules for the main window's controls.  No command
// runs while a box of the game is open: the box is modal, yet a screen reader
// can still press the window's controls through their accessibility actions.
#include "game/commands.h"

namespace game {

void onNewPuzzle(Game& game) {
    if (!game.boxOpen) startNewPuzzle(game);
}

void onLevelOption(Game& game, core::Level level) {
    if (!game.boxOpen && level != game.state.currentLevel) startNewPuzzle(game);
}

void onCheck(Game& game) {
    if (game.boxOpen || game.state.puzzleLoaded == 0) return;
    const std::int64_t wrong = markMistakes(game);
    showMessage(game, game.texts.checkReport(wrong), MessageIcon::None);
    game.view.focusBoard();
}

void onHint(Game& game) {
    if (!game.boxOpen && game.state.puzzleLoaded != 0) giveHint(game);
}

void onShowSolution(Game& game) {
    if (!game.boxOpen && game.state.puzzleLoaded != 0) showSolution(game);
}

void onAbout(Game& game) {
    if (game.boxOpen) return;
    showAbout(game);
    game.view.focusBoard();
}

}  // namespace game
