// The main window's control table: where buildMainWindow puts each control,
// in logical units, in creation order.  Both front ends place their controls
// from it.
#pragma once

#include <array>
#include <cstdint>

#include "core/level.h"
#include "core/rgb.h"
#include "layout/logical_units.h"

namespace layout {

// The window itself: shown at (100, 100) on the screen, not centred, with a
// 640 x 440 client area of fixed size, white background, title bar with system
// menu, minimise and close boxes, no maximise box.
inline constexpr LogicalRect kMainWindowAt{100, 100, 640, 440};

// The window's background, which the info text and the level options share.
inline constexpr core::Rgb kWindowBackground{255, 255, 255};

// The level option checked when the window is built.
inline constexpr core::Level kLevelCheckedAtStart = core::kEasy;

enum class MainControl {
    BoardCanvas,      // focusable drawing canvas, no border
    LevelOption,      // one of four radio options forming one group; option 1 checked
    NewPuzzleButton,  // push buttons ...
    CheckButton,
    HintButton,
    SolutionButton,
    InfoText,  // static text on white, left-aligned, wrapping, no mnemonic prefixes
    AboutButton,
};

struct MainControlPlace {
    MainControl control;
    core::Level level = 0;  // 1..4 for a level option, else 0
    LogicalRect at;
};

inline constexpr std::size_t kMainControlCount = 11;

// The eleven controls in creation order: the board canvas, level options 1..4,
// "New puzzle", "Check", "Hint", "Show solution", the info text, "About Sudoku".
// The column at x = 440 runs down from 32: 26 per option, then 14 before the
// first button, 36 before each further one and 44 before the info text;
// "About Sudoku" ends level with the canvas's bottom edge (394).
const std::array<MainControlPlace, kMainControlCount>& mainWindowControls();

// The place of one control from the table; level picks among the options.
LogicalRect placeOf(MainControl control, core::Level level = 0);

}  // namespace layout
