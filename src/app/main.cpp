// Entry point of one language edition; SUDOKU_LANGUAGE_EDITION picks it.
#include "app/game_app.h"
#include "text/build_edition.h"

int main(int, char** argv) {
    return app::runGame(argv[0], text::kBuildEdition);
}
