// The commands of gridforge; each gets the words after its name.
#pragma once

#include <span>
#include <string>

#include "cli/console.h"

namespace gridforge {

int runGenerate(std::span<const std::string> args, Console& console);
int runMinimal(std::span<const std::string> args, Console& console);
int runRate(std::span<const std::string> args, Console& console);
int runSolve(std::span<const std::string> args, Console& console);
int runCheck(std::span<const std::string> args, Console& console);
int runShow(std::span<const std::string> args, Console& console);

}  // namespace gridforge
