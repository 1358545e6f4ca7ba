// runGame: the start-up order of the game, then the one message loop.
#include "win32/game_app.h"

// commctrl.h needs windows.h before it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include "artwork/artwork.h"
#include "rater/grid_tables.h"
#include "win32/main_window.h"

namespace win32 {

void startGame(MainWindow& window) {
    window.repaintBoard();  // the empty board, before the first deal
    game::startNewPuzzle(window.game());
}

int runGame(text::LanguageEdition edition) {
    // The themed controls of the manifest's common controls 6 come from comctl32.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    rater::buildGridTables();
    core::RandomSource random = core::RandomSource::fromEntropy();
    MainWindow window({text::textCatalogue(edition), edition, random,
                       library::defaultPuzzleLocations(), artwork::logoPng(),
                       /*closingEndsLoop=*/true});
    startGame(window);

    // No dialog manager here: Tab and the arrow keys do not wander over the
    // controls, so an arrow on a level option neither checks another nor deals.
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;  // nothing is saved; closing the window is the normal end
}

}  // namespace win32
