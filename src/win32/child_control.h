// Creating a visible child control of a window, at a device-pixel rectangle
// and in a given font: the main window and the About dialog build theirs so.
#pragma once

#include <windows.h>

#include <string>

#include "core/device_geometry.h"

namespace win32 {

// A control of a system class ("BUTTON", "STATIC") with WS_CHILD and
// WS_VISIBLE added to style; id is what it reports in WM_COMMAND.
HWND createChildControl(HWND parent, const wchar_t* className, const std::string& label,
                        DWORD style, const core::DeviceRect& at, int id, HFONT font);

}  // namespace win32
