// Start-up, the event loop and shutdown of the game program.
#pragma once

#include "text/text_catalogue.h"

namespace qt {

// Runs the game in the given edition until its window is closed; returns the
// process's exit code, 0.  programName is the program's own argv[0]; the game
// takes no command-line options.
int runGame(char* programName, text::LanguageEdition edition);

}  // namespace qt
