// A game window built in the test's own thread, with libraries in a folder
// whose name is not plain ASCII, and the helpers to act on it as a player.
#pragma once

#include <windows.h>

#include <filesystem>
#include <memory>

#include "board/board_picture.h"
#include "modal_watch.h"
#include "support/temp_directory.h"
#include "win32/main_window.h"

namespace win32test {

class GameWindow {
  public:
    // The window of an edition, looking for its libraries in `folder` only.
    GameWindow(text::LanguageEdition edition, const std::filesystem::path& folder);

    win32::MainWindow& main() { return *window_; }
    HWND canvas() const { return window_->controls().boardCanvas; }
    const game::GameState& state() { return window_->game().state; }

    // A left press on the centre of a cell, posted and dispatched.
    void click(core::CellIndex cell);
    // A character or a key sent to whichever control has the focus.
    void type(wchar_t character);
    void key(int virtualKey);
    // A click on a button or an option.
    void press(HWND control);

    // How many pixels of a cell's square in the canvas image have this colour.
    int pixelsOf(core::CellIndex cell, board::Rgb colour) const;
    // True when most of the cell's square has this background.
    bool cellShows(core::CellIndex cell, board::Rgb background) const;

  private:
    core::RandomSource random_{7};
    std::unique_ptr<win32::MainWindow> window_;
};

// Writes one library of one record per tag into a folder.
void writeLibrary(const std::filesystem::path& folder, int level,
                  std::initializer_list<std::uint8_t> tags);

// The display's horizontal resolution.
int displayDpiX();

}  // namespace win32test
