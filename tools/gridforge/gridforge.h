// gridforge's command line as a function of its arguments and streams: the
// dispatch from the first word to a command.
#pragma once

#include <span>
#include <string>

#include "cli/console.h"

namespace gridforge {

// Runs `gridforge <args...>` (args without the program name); the exit status.
int runGridforge(std::span<const std::string> args, Console& console);

}  // namespace gridforge
