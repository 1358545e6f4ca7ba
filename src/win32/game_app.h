// Start-up, the event loop and shutdown of the Windows game program.
#pragma once

#include "text/text_catalogue.h"

namespace win32 {

// Runs the game in the given edition until its window is closed; returns the
// process's exit code, 0.
int runGame(text::LanguageEdition edition);

}  // namespace win32
