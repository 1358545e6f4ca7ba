// A window's standard client object with a description of our own: every
// call goes to the object the system makes for the window, except the
// window's own accDescription.  Answered from WM_GETOBJECT, it is what a
// screen reader reads of the window, in this process or through marshalling.
#pragma once

#include <windows.h>

#include <string>

namespace win32 {

// The answer to WM_GETOBJECT (with its `flags`) for OBJID_CLIENT: the
// system's client object of `window` with `description` as its own
// accDescription.
// Annotating the system's object (IAccPropServices) would say the same with
// less code, but Wine's object services do not implement it.
LRESULT describedClientObject(HWND window, const std::wstring& description, WPARAM flags);

}  // namespace win32
