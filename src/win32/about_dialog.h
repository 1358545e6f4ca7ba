// The About dialog: logo, title, credits and the build tool, modal over its owner.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string_view>

namespace win32 {

// The class name of the dialog's window, by which tests find it.
inline constexpr wchar_t kAboutWindowClass[] = L"SudokuAboutDialog";

// showAboutDialog: shows the dialog centred over owner with title in the
// large font and the logo decoded from its PNG bytes (none when they do not
// decode), the labels of edition 0 English, any other value Dutch.  Runs its
// own message loop with the owner disabled and returns when the dialog is
// closed (Escape, Return, the close box or "Close"); the owner is enabled and
// active again then.  Releases everything it created.
void showAboutDialog(HWND owner, std::string_view title, std::span<const std::uint8_t> logo,
                     int edition);

}  // namespace win32
