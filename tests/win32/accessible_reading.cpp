// Reading Active Accessibility objects: each answer turned into plain values.
#include "accessible_reading.h"

#include "child_id.h"
#include "win32/board_accessible.h"
#include "win32/wide_text.h"

namespace win32test {
long variantLong(HRESULT result, const VARIANT& value) {
    return result == S_OK && value.vt == VT_I4 ? value.lVal : -1;
}

AccessiblePtr accessibleOf(HWND window, LONG objectId) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(objectId),
                                          win32::kIidAccessible,
                                          reinterpret_cast<void**>(&object)))) {
        return nullptr;
    }
    return AccessiblePtr(object);
}

std::string nameOf(IAccessible* object, long id) {
    BSTR name = nullptr;
    if (object->get_accName(childId(id), &name) != S_OK || name == nullptr) return "<none>";
    const std::string utf8 = win32::utf8Text(name);
    SysFreeString(name);
    return utf8;
}

long roleOf(IAccessible* object, long id) {
    VARIANT role;
    VariantInit(&role);
    const HRESULT result = object->get_accRole(childId(id), &role);
    return variantLong(result, role);
}

long stateOf(IAccessible* object, long id) {
    VARIANT state;
    VariantInit(&state);
    const HRESULT result = object->get_accState(childId(id), &state);
    return variantLong(result, state);
}

long focusOf(IAccessible* object) {
    VARIANT focus;
    VariantInit(&focus);
    const HRESULT result = object->get_accFocus(&focus);
    return result == S_OK && focus.vt == VT_EMPTY ? 0 : variantLong(result, focus);
}

}  // namespace win32test
