// Reading Active Accessibility objects: each answer turned into plain values.
#include "accessible_reading.h"

#include "child_id.h"
#include "win32/interface_ids.h"
#include "win32/wide_text.h"

namespace win32test {
// Turns the answers of COM calls into plain numbers and strings that a test can compare. roleOf,
// stateOf and focusOf pass their result and VARIANT through this function, while names and
// descriptions share a helper that takes the getter as a member pointer. Only S_OK with a VT_I4
// counts: S_FALSE, though a success code, gives -1.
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
    // The reference received above passes to the pointer, which releases it once.
    return AccessiblePtr(object);
}

namespace {

using TextProperty = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);

std::string textOf(IAccessible* object, long id, TextProperty property) {
    BSTR text = nullptr;
    if ((object->*property)(childId(id), &text) != S_OK || text == nullptr) return "<none>";
    const std::string utf8 = win32::utf8Text(text);
    // The caller owns a BSTR it receives, so it is freed once copied to UTF-8.
    SysFreeString(text);
    return utf8;
}

}  // namespace

std::string nameOf(IAccessible* object, long id) {
    return textOf(object, id, &IAccessible::get_accName);
}

std::string descriptionOf(IAccessible* object, long id) {
    return textOf(object, id, &IAccessible::get_accDescription);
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
    // VT_EMPTY with S_OK means no focus, which variantLong alone would report as -1.
    return result == S_OK && focus.vt == VT_EMPTY ? 0 : variantLong(result, focus);
}

}  // namespace win32test
