// createChildControl: CreateWindowExW for a child control, then its font.
#include "win32/child_control.h"

#include "win32/wide_text.h"

namespace win32 {

// Creates the control with its id passed in the menu parameter, as Win32 expects for child
// windows, then hands it the font.
HWND createChildControl(HWND parent, const wchar_t* className, const std::string& label,
                        DWORD style, const core::DeviceRect& at, int id, HFONT font) {
    const HWND control = CreateWindowExW(
        0, className, wideText(label).c_str(), WS_CHILD | WS_VISIBLE | style,
        static_cast<int>(at.left), static_cast<int>(at.top), static_cast<int>(at.width),
        static_cast<int>(at.height), parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        GetModuleHandleW(nullptr), nullptr);
    // FALSE asks for no immediate redraw; the control does not take ownership of the font, which
    // must outlive it.
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

}  // namespace win32
