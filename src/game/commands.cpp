// The event loop's dispatch rules for the main window's controls.
#include "game/commands.h"

namespace game {

void onNewPuzzle(Game& game) {
    startNewPuzzle(game);
}

void onLevelOption(Game& game, core::Level level) {
    if (level != game.state.currentLevel) startNewPuzzle(game);
}

void onCheck(Game& game) {
    if (game.state.puzzleLoaded == 0) return;
    const std::int64_t wrong = markMistakes(game);
    game.view.showMessage(text::kAppName, game.texts.checkReport(wrong), MessageIcon::None);
    game.view.focusBoard();
}

void onHint(Game& game) {
    if (game.state.puzzleLoaded != 0) giveHint(game);
}

void onShowSolution(Game& game) {
    if (game.state.puzzleLoaded != 0) showSolution(game);
}

void onAbout(Game& game) {
    game.view.showAboutDialog();
    game.view.focusBoard();
}

}  // namespace game
