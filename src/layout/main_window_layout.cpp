// The main window's control table, built from the rules of its running column.
#include "layout/main_window_layout.h"

namespace layout {
namespace {

// Builds the main window's control table at compile time and answers lookups from it. A running
// top coordinate moves down the column as the options, buttons and info text are added, while the
// canvas and the last button have fixed places. Callers get either the whole table in creation
// order or one rectangle found by control and level.
constexpr LogicalRect kBoardCanvasAt{30, 30, 364, 364};
constexpr std::int64_t kColumnLeft = 440;
constexpr std::int64_t kFirstOptionTop = 32;
constexpr std::int64_t kOptionStep = 26;
constexpr std::int64_t kStepToFirstButton = 14;
constexpr std::int64_t kButtonStep = 36;
constexpr std::int64_t kStepToInfoText = 44;
constexpr LogicalSize kOptionSize{120, 20};
constexpr LogicalSize kButtonSize{150, 28};
constexpr LogicalSize kInfoTextSize{180, 60};
// Last button: the board area's 360 units plus 6, so that its bottom edge
// (366 + 28) meets the canvas's (30 + 364).
constexpr std::int64_t kAboutTop = 360 + 6;

constexpr LogicalRect at(std::int64_t top, LogicalSize size) {
    return {kColumnLeft, top, size.width, size.height};
}

constexpr std::array<MainControlPlace, kMainControlCount> buildTable() {
    std::array<MainControlPlace, kMainControlCount> table{};
    // An index past the array's end would stop the compilation, but an entry left unfilled would
    // not.
    std::size_t next = 0;
    table[next++] = {MainControl::BoardCanvas, 0, kBoardCanvasAt};
    std::int64_t top = kFirstOptionTop;
    for (core::Level level = core::kEasy; level <= core::kExpert; ++level) {
        table[next++] = {MainControl::LevelOption, level, at(top, kOptionSize)};
        top += kOptionStep;
    }
    // The options stand at 32, 58, 84 and 110, leaving top at 136; the first button therefore
    // starts at 150.
    top += kStepToFirstButton;
    for (const MainControl button : {MainControl::NewPuzzleButton, MainControl::CheckButton,
                                     MainControl::HintButton, MainControl::SolutionButton}) {
        table[next++] = {button, 0, at(top, kButtonSize)};
        top += kButtonStep;
    }
    // The loop has already added a button step after the last button, so only the difference is
    // added: 294 + 8 = 302.
    top += kStepToInfoText - kButtonStep;
    table[next++] = {MainControl::InfoText, 0, at(top, kInfoTextSize)};
    table[next++] = {MainControl::AboutButton, 0, at(kAboutTop, kButtonSize)};
    return table;
}

constexpr std::array<MainControlPlace, kMainControlCount> kTable = buildTable();

}  // namespace

const std::array<MainControlPlace, kMainControlCount>& mainWindowControls() {
    return kTable;
}

LogicalRect placeOf(MainControl control, core::Level level) {
    for (const MainControlPlace& place : kTable) {
        // Both fields must match, so a level option needs its own level and other controls need 0;
        // a pair not in the table yields an all-zero rectangle.
        if (place.control == control && place.level == level) return place.at;
    }
    return {};
}

}  // namespace layout
