// runGame: the start-up order of the game, then the one event loop.
#include "qt/game_app.h"

#include <QApplication>

#include "artwork/artwork.h"
#include "game/start_up.h"
#include "qt/artwork_images.h"
#include "qt/main_window.h"

namespace qt {

int runGame(char* programName, text::LanguageEdition edition) {
    // Only the program's name reaches Qt: the game takes no command line.
    int argumentCount = 1;
    char* arguments[] = {programName, nullptr};
    const QApplication application(argumentCount, arguments);
    QApplication::setWindowIcon(programIcon());  // every window shows the program icon

    core::RandomSource random = game::prepareStartUp();
    MainWindow window({text::textCatalogue(edition), edition, random,
                       library::defaultPuzzleLocations(), artwork::logoPng()});
    game::startGame(window.game());
    QApplication::exec();
    return 0;  // nothing is saved; closing the window is the normal end
}

}  // namespace qt
