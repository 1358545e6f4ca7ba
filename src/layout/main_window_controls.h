// The controls of the main window, by their roles, as each front end holds
// them: created once with the window and alive as long as it is.
#pragma once

#include <array>
#include <cstddef>

#include "core/level.h"

namespace layout {

// Canvas, Option, Button and Text are the front end's handle types.
template <typename Canvas, typename Option, typename Button, typename Text>
struct MainWindowControls {
    Canvas boardCanvas{};
    std::array<Option, core::kLevelCount + 1> levelOptions{};  // entries 1..4; 0 stays empty
    Button newPuzzleButton{};
    Button checkButton{};
    Button hintButton{};
    Button solutionButton{};
    Text infoText{};
    Button aboutButton{};

    Option levelOption(core::Level level) const {
        return levelOptions[static_cast<std::size_t>(level)];
    }
};

}  // namespace layout
