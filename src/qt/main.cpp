// Entry point of one language edition; SUDOKU_LANGUAGE_EDITION picks it.
#include "qt/game_app.h"
#include "text/build_edition.h"

int main(int, char** argv) {
    return qt::runGame(argv[0], text::kBuildEdition);
}
