// runGame: the start-up order of the game, then the one event loop.
#include "qt/game_app.h"

#include <QApplication>

#include "artwork/artwork.h"
#include "qt/app_fonts.h"
#include "qt/artwork_images.h"
#include "qt/main_window.h"
#include "rater/grid_tables.h"

namespace qt {

void startGame(MainWindow& window) {
    window.show();
    window.repaintBoard();  // the empty board, before the first deal
    game::startNewPuzzle(window.game());
}

int runGame(char* programName, text::LanguageEdition edition) {
    // Only the program's name reaches Qt: the game takes no command line.
    int argumentCount = 1;
    char* arguments[] = {programName, nullptr};
    const QApplication application(argumentCount, arguments);
    QApplication::setWindowIcon(programIcon());  // every window shows the program icon

    rater::buildGridTables();
    core::RandomSource random = core::RandomSource::fromEntropy();
    MainWindow window({text::textCatalogue(edition), edition, random,
                       library::defaultPuzzleLocations(), makeDigitFont(), artwork::logoPng()});
    startGame(window);
    QApplication::exec();
    return 0;  // nothing is saved; closing the window is the normal end
}

}  // namespace qt
