// runGame: the start-up order of the game, then the one message loop.
#include "win32/game_app.h"

// commctrl.h needs windows.h before it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>
// clang-format on

#include "artwork/artwork.h"
#include "game/start_up.h"
#include "win32/main_window.h"

namespace win32 {

int runGame(text::LanguageEdition edition) {
    // The board's accessibility object is marshalled to screen readers through COM.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // The themed controls of the manifest's common controls 6 come from comctl32.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    core::RandomSource random = game::prepareStartUp();
    MainWindow window({text::textCatalogue(edition), edition, random,
                       library::defaultPuzzleLocations(), artwork::logoPng()});
    game::startGame(window.game());

    // No dialog manager here: Tab and the arrow keys do not wander over the
    // controls, so an arrow on a level option neither checks another nor deals.
    // Closing the window destroys it, which ends the loop.
    MSG message;
    while (IsWindow(window.window()) && GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    if (SUCCEEDED(com)) CoUninitialize();
    return 0;  // nothing is saved; closing the window is the normal end
}

}  // namespace win32
