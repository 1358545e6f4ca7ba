// describedClientObject: an IAccessible that hands every call to the system's
// client object of a window and answers the window's description itself.
#include "win32/described_accessible.h"

// oleacc.h needs windows.h, which the header brings.
#include <oleacc.h>

#include <utility>

#include "win32/interface_ids.h"

namespace win32 {
namespace {

// Wraps the system's accessible object for a window so that one answer, the window's description,
// can differ while the rest is forwarded. describedClientObject obtains the system's object, gives
// its reference to the wrapper, turns the wrapper into a WM_GETOBJECT result and then drops its
// own reference. From there the reference count alone decides the lifetime: the last Release
// deletes the wrapper, which in turn releases the system's object.
class DescribedAccessible final : public IAccessible {
  public:
    // Takes over the caller's reference to `standard`; starts with one of its own.
    DescribedAccessible(IAccessible* standard, std::wstring description)
        : standard_(standard), description_(std::move(description)) {}

    // IUnknown.  IEnumVARIANT (the children) and IOleWindow (the window)
    // come from the system's object, which answers them for the same window.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) return E_POINTER;
        // IAccessible derives from IDispatch, which derives from IUnknown, so one pointer serves
        // all three and a client sees the same identity whichever it asks for.
        if (IsEqualIID(iid, kIidUnknown) || IsEqualIID(iid, kIidDispatch) ||
            IsEqualIID(iid, kIidAccessible)) {
            *object = static_cast<IAccessible*>(this);
            // The pointer handed out carries a reference that the client gives back through
            // Release.
            AddRef();
            return S_OK;
        }
        if (IsEqualIID(iid, kIidEnumVariant) || IsEqualIID(iid, kIidOleWindow)) {
            // The system's object counts this reference itself, so references_ stays unchanged.
            return standard_->QueryInterface(iid, object);
        }
        *object = nullptr;
        // The out pointer is cleared first, as COM requires of a failed query.
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override {
        return static_cast<ULONG>(InterlockedIncrement(&references_));
    }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because references_ no longer exists once the object has
        // deleted itself. The interlocked calls keep the count right when clients release from
        // different threads.
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch: not offered, as by the board; clients call IAccessible directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (count == nullptr) return E_POINTER;
        *count = 0;
        // Zero says there is no type information, in line with the E_NOTIMPL answers of the other
        // three IDispatch methods.
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    // The one answer of our own: the window's description.
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        // Only the window itself, a VT_I4 variant holding CHILDID_SELF (0), gets the description
        // below; child id 3, or a variant of another type, goes to the system's object.
        if (child.vt != VT_I4 || child.lVal != CHILDID_SELF) {
            return standard_->get_accDescription(child, description);
        }
        if (description == nullptr) return E_POINTER;
        *description =
            SysAllocStringLen(description_.data(), static_cast<UINT>(description_.size()));
        // The caller owns the string and frees it with SysFreeString. A null result here means the
        // allocation failed.
        return *description != nullptr ? S_OK : E_OUTOFMEMORY;
    }

    // Everything else as the system answers it.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return standard_->get_accParent(parent);
    }
    // Count, child ids and navigation all come from the same system object, so they agree with
    // each other; answering one of them here would mean answering the others to match.
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        return standard_->get_accChildCount(count);
    }
    // A child object obtained here is the system's own and is not wrapped, so its description is
    // not replaced.
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** dispatch) override {
        return standard_->get_accChild(child, dispatch);
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        return standard_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return standard_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return standard_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
        return standard_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

  private:
    // Private, so the object can be neither put on the stack nor deleted from outside; Release is
    // the way to end it. The reference taken over in the constructor is given back here.
    ~DescribedAccessible() { standard_->Release(); }

    // The first reference belongs to the creator, which has to release it.
    LONG references_ = 1;
    // Never null: the one place that creates the wrapper does so only after the system's object
    // was obtained. The forwarding methods rely on this and do not check.
    IAccessible* standard_;
    // A copy, since clients may hold the object long after the caller's string is gone.
    std::wstring description_;
};

}  // namespace

// Makes a fresh wrapper for each call and keeps no pointer to it, so the window has nothing to
// release when it is destroyed.
LRESULT describedClientObject(HWND window, const std::wstring& description, WPARAM flags) {
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, kIidAccessible,
                                         reinterpret_cast<void**>(&standard)))) {
        return 0;  // the system's own object, without the description
    }
    // From here the wrapper owns the reference in standard, so it must not be released separately
    // in this function.
    auto* described = new DescribedAccessible(standard, description);
    // The result holds its own reference (or none, when it failed).
    const LRESULT result = LresultFromObject(kIidAccessible, flags, described);
    // Must come after LresultFromObject, which needs the object alive. If that call failed, the
    // count goes from 1 to 0 here and both the wrapper and the system's object are let go; if it
    // succeeded, the result's reference keeps them.
    described->Release();
    return result;
}

}  // namespace win32
