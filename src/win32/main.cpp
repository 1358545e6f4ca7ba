// Entry point of one language edition of the Windows program;
// SUDOKU_LANGUAGE_EDITION picks it.
#include "text/build_edition.h"
#include "win32/game_app.h"

int main() {
    return win32::runGame(text::kBuildEdition);
}
