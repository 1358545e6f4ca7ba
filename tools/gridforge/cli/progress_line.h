// The one-line progress report of a generation, rewritten in place on a terminal.
#pragma once

#include <string>
#include <string_view>

#include "engine/generator.h"

namespace gridforge {

// "Hard  1234/2000  215.3/s  0:04 left"; the time left is left out until the
// rate is known.
std::string progressLine(std::string_view label, const Progress& progress);

}  // namespace gridforge
