// Reading Active Accessibility objects as a screen reader does: a window's
// object, and the name, description, role, state and focus its children report.
#pragma once

// oleacc.h needs windows.h before it.
// clang-format off
#include <windows.h>
#include <oleacc.h>
// clang-format on

#include <memory>
#include <string>

namespace win32test {

struct ReleaseAccessible {
    void operator()(IAccessible* object) const { object->Release(); }
};
using AccessiblePtr = std::unique_ptr<IAccessible, ReleaseAccessible>;

// The window's object of one kind (OBJID_CLIENT, OBJID_WINDOW); null when the
// window gives none.
AccessiblePtr accessibleOf(HWND window, LONG objectId = OBJID_CLIENT);

// A VARIANT's number when the call that filled it succeeded, else -1.
long variantLong(HRESULT result, const VARIANT& value);

// What child `id` (0: the object itself) reports; "<none>" for no name, -1
// for a role or state that is not a number.
std::string nameOf(IAccessible* object, long id);
std::string descriptionOf(IAccessible* object, long id);
long roleOf(IAccessible* object, long id);
long stateOf(IAccessible* object, long id);
// The focused child's id: 0 when nothing (or the object itself) is focused,
// -1 when the object does not answer.
long focusOf(IAccessible* object);

}  // namespace win32test
