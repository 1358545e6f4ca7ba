// Start-up, the event loop and shutdown of the Windows game program.
#pragma once

#include "text/text_catalogue.h"

namespace win32 {

class MainWindow;

// Paints the empty board, then deals the first puzzle (with level option 1
// checked, an Easy one).
void startGame(MainWindow& window);

// Runs the game in the given edition until its window is closed; returns the
// process's exit code, 0.
int runGame(text::LanguageEdition edition);

}  // namespace win32
