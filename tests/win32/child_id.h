// The VARIANT by which an Active Accessibility client names a child: 0 the
// object itself, 1..n its simple children.
#pragma once

#include <windows.h>
// oleauto.h needs windows.h before it.
#include <oleauto.h>

namespace win32test {

inline VARIANT childId(long id) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

}  // namespace win32test
