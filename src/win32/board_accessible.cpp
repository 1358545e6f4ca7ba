// BoardAccessible: the canvas's IAccessible, answered from the state the
// canvas last painted.
#include "win32/board_accessible.h"

#include <string_view>

#include "board/board_geometry.h"
#include "board/board_input.h"
#include "board/board_speech.h"
#include "win32/board_canvas.h"
#include "win32/interface_ids.h"
#include "win32/wide_text.h"

namespace win32 {
namespace {

// Answers accessibility clients about the board by reading the canvas's state at the moment of
// each call, with no copy kept here. A client names the board or a cell in a VARIANT; childNamed
// checks the canvas and turns that into an id, and the methods for name, role, state, location and
// navigation go on only after its S_OK. Null output pointers are refused first, and a null canvas_
// is answered with CO_E_OBJNOTCONNECTED. Lifetime follows the COM reference count: the last
// Release deletes the object.
constexpr long kSelf = CHILDID_SELF;
constexpr long kCellCount = core::kLastCell;
// Not 0, because 0 already names the board itself.
constexpr long kNoChild = -1;

// The child id a client names: 0 the board itself, 1..81 a cell, else none.
long childIdOf(const VARIANT& child) {
    if (child.vt != VT_I4) return kNoChild;
    return child.lVal >= kSelf && child.lVal <= kCellCount ? child.lVal : kNoChild;
}

// VariantInit overwrites without freeing, so out must not hold a value that still needs releasing.
void setChild(VARIANT* out, long id) {
    VariantInit(out);
    out->vt = VT_I4;
    out->lVal = id;
}

// Allocates a new BSTR that passes to the client, which has to free it.
HRESULT answerText(BSTR* out, std::string_view utf8) {
    const std::wstring wide = wideText(utf8);
    *out = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// Where a move from a cell leads, or 0 past the board's edge (no wrapping, as
// a list a screen reader walks has ends).
long neighbour(long cell, long direction) {
    // Rows and columns count from 0 here, cells from 1. On the 9 x 9 board cell 9 is row 0, column
    // 8: right gives 0 and down gives 18.
    const std::int64_t row = core::rowOf(cell), column = core::columnOf(cell);
    switch (direction) {
        case NAVDIR_LEFT:
            return column > 0 ? cell - 1 : 0;
        case NAVDIR_RIGHT:
            return column < core::kBoardSide - 1 ? cell + 1 : 0;
        case NAVDIR_UP:
            return row > 0 ? cell - core::kBoardSide : 0;
        case NAVDIR_DOWN:
            return row < core::kBoardSide - 1 ? cell + core::kBoardSide : 0;
        case NAVDIR_NEXT:
            // Reading order runs on from one row to the next, unlike left and right: next from
            // cell 9 is 10, and only cell 81 has none.
            return cell < kCellCount ? cell + 1 : 0;
        case NAVDIR_PREVIOUS:
            return cell > 1 ? cell - 1 : 0;
        default:
            return 0;
    }
}

}  // namespace

BoardAccessible::BoardAccessible(const BoardCanvas& canvas) : canvas_(&canvas) {}

// S_OK promises both a canvas and an id from 0 to 81, so callers may use canvas_ without a check
// of their own.
HRESULT BoardAccessible::childNamed(const VARIANT& child, long& id) const {
    if (!canvas_) return CO_E_OBJNOTCONNECTED;
    id = childIdOf(child);
    return id == kNoChild ? E_INVALIDARG : S_OK;
}

HRESULT BoardAccessible::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr) return E_POINTER;
    // All three interfaces share one pointer, since IAccessible derives from IDispatch and that
    // from IUnknown.
    if (IsEqualIID(iid, kIidUnknown) || IsEqualIID(iid, kIidDispatch) ||
        IsEqualIID(iid, kIidAccessible)) {
        *object = static_cast<IAccessible*>(this);
        // The pointer handed out counts as a reference, which the client gives back through
        // Release.
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG BoardAccessible::AddRef() {
    return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG BoardAccessible::Release() {
    // The count is kept in a local because no member may be read after delete this.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

// Zero agrees with the three E_NOTIMPL methods below: clients have to call the IAccessible methods
// directly, not by name through Invoke.
HRESULT BoardAccessible::GetTypeInfoCount(UINT* count) {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
}
HRESULT BoardAccessible::GetTypeInfo(UINT, LCID, ITypeInfo**) {
    return E_NOTIMPL;
}
HRESULT BoardAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
    return E_NOTIMPL;
}
HRESULT BoardAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                UINT*) {
    return E_NOTIMPL;
}

HRESULT BoardAccessible::get_accParent(IDispatch** parent) {
    if (parent == nullptr) return E_POINTER;
    *parent = nullptr;
    if (!canvas_) return CO_E_OBJNOTCONNECTED;
    // The window object that the system keeps for the canvas window.
    return AccessibleObjectFromWindow(canvas_->window(), static_cast<DWORD>(OBJID_WINDOW),
                                      kIidDispatch, reinterpret_cast<void**>(parent));
}

HRESULT BoardAccessible::get_accChildCount(long* count) {
    if (count == nullptr) return E_POINTER;
    if (!canvas_) return CO_E_OBJNOTCONNECTED;
    *count = kCellCount;
    return S_OK;
}

// The cells are simple elements, reached by child id, not objects of their own.
HRESULT BoardAccessible::get_accChild(VARIANT child, IDispatch** dispatch) {
    if (dispatch == nullptr) return E_POINTER;
    *dispatch = nullptr;
    if (!canvas_) return CO_E_OBJNOTCONNECTED;
    // For a cell, S_FALSE with a null pointer tells the client to go on using this object with the
    // child id. The board's own id and unknown ids are errors.
    return childIdOf(child) > kSelf ? S_FALSE : E_INVALIDARG;
}

HRESULT BoardAccessible::get_accName(VARIANT child, BSTR* name) {
    if (name == nullptr) return E_POINTER;
    *name = nullptr;
    long id = kNoChild;
    if (const HRESULT named = childNamed(child, id); named != S_OK) return named;
    const text::TextCatalogue& texts = canvas_->texts();
    // The board's name comes straight from the catalogue; a cell's name is composed from the state
    // the canvas shows.
    if (id == kSelf) return answerText(name, texts.speech.boardName);
    return answerText(name, board::cellName(texts, canvas_->shownState(), id));
}

HRESULT BoardAccessible::get_accValue(VARIANT, BSTR* value) {
    if (value == nullptr) return E_POINTER;
    *value = nullptr;
    return canvas_ ? DISP_E_MEMBERNOTFOUND : CO_E_OBJNOTCONNECTED;
}

HRESULT BoardAccessible::get_accDescription(VARIANT, BSTR* description) {
    if (description == nullptr) return E_POINTER;
    *description = nullptr;
    return canvas_ ? S_FALSE : CO_E_OBJNOTCONNECTED;
}

HRESULT BoardAccessible::get_accRole(VARIANT child, VARIANT* role) {
    if (role == nullptr) return E_POINTER;
    // Done before the child is checked, so a failed call leaves an empty VARIANT.
    VariantInit(role);
    long id = kNoChild;
    if (const HRESULT named = childNamed(child, id); named != S_OK) return named;
    setChild(role, id == kSelf ? ROLE_SYSTEM_TABLE : ROLE_SYSTEM_CELL);
    return S_OK;
}

HRESULT BoardAccessible::get_accState(VARIANT child, VARIANT* state) {
    if (state == nullptr) return E_POINTER;
    VariantInit(state);
    long id = kNoChild;
    if (const HRESULT named = childNamed(child, id); named != S_OK) return named;
    long flags = STATE_SYSTEM_FOCUSABLE;
    if (id == kSelf) {
        if (canvas_->hasFocus()) flags |= STATE_SYSTEM_FOCUSED;
    } else {
        flags |= STATE_SYSTEM_SELECTABLE;
        // focusedChild gives 0 without the focus, which matches no cell id, so no cell is then
        // reported as focused or selected. With the focus, the board and its selected cell both
        // report STATE_SYSTEM_FOCUSED.
        if (id == focusedChild()) flags |= STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED;
    }
    setChild(state, flags);
    return S_OK;
}

HRESULT BoardAccessible::get_accHelp(VARIANT, BSTR* help) {
    if (help == nullptr) return E_POINTER;
    *help = nullptr;
    return canvas_ ? S_FALSE : CO_E_OBJNOTCONNECTED;
}

HRESULT BoardAccessible::get_accHelpTopic(BSTR* file, VARIANT, long* topic) {
    if (file == nullptr || topic == nullptr) return E_POINTER;
    *file = nullptr;
    *topic = 0;
    return canvas_ ? S_FALSE : CO_E_OBJNOTCONNECTED;
}

HRESULT BoardAccessible::get_accKeyboardShortcut(VARIANT, BSTR* shortcut) {
    if (shortcut == nullptr) return E_POINTER;
    *shortcut = nullptr;
    return canvas_ ? S_FALSE : CO_E_OBJNOTCONNECTED;
}

// The selected cell while the canvas has the focus; nothing otherwise.
HRESULT BoardAccessible::get_accFocus(VARIANT* child) {
    if (child == nullptr) return E_POINTER;
    VariantInit(child);
    if (!canvas_) return CO_E_OBJNOTCONNECTED;
    // With no focused cell the VARIANT stays VT_EMPTY, and S_OK still goes back: having no focus
    // is an answer, not an error.
    if (const long focused = focusedChild()) setChild(child, focused);
    return S_OK;
}

// Selection and focus are the same cell here, so the selection is empty too while the canvas lacks
// the focus.
HRESULT BoardAccessible::get_accSelection(VARIANT* children) {
    return get_accFocus(children);
}

HRESULT BoardAccessible::get_accDefaultAction(VARIANT, BSTR* action) {
    if (action == nullptr) return E_POINTER;
    *action = nullptr;
    return canvas_ ? DISP_E_MEMBERNOTFOUND : CO_E_OBJNOTCONNECTED;
}

// Selecting through the accessibility interface would be a way of playing
// that the keyboard and mouse do not have; the board offers none.
HRESULT BoardAccessible::accSelect(long, VARIANT) {
    return canvas_ ? DISP_E_MEMBERNOTFOUND : CO_E_OBJNOTCONNECTED;
}

HRESULT BoardAccessible::accLocation(long* left, long* top, long* width, long* height,
                                     VARIANT child) {
    if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) {
        return E_POINTER;
    }
    *left = *top = *width = *height = 0;
    long id = kNoChild;
    if (const HRESULT named = childNamed(child, id); named != S_OK) return named;
    RECT area{};
    if (id == kSelf) {
        GetClientRect(canvas_->window(), &area);
    } else {
        // The square is in the canvas's client coordinates, as a corner and a size, while RECT
        // wants edges: left 100 and width 40 become 100 and 140.
        const core::DeviceRect square = board::cellDeviceRect(id, canvas_->uiScale());
        area = {static_cast<LONG>(square.left), static_cast<LONG>(square.top),
                static_cast<LONG>(square.left + square.width),
                static_cast<LONG>(square.top + square.height)};
    }
    // Clients expect screen coordinates. A RECT is two points, hence the 2; the size is taken from
    // the mapped edges afterwards.
    MapWindowPoints(canvas_->window(), nullptr, reinterpret_cast<POINT*>(&area), 2);
    *left = area.left;
    *top = area.top;
    *width = area.right - area.left;
    *height = area.bottom - area.top;
    return S_OK;
}

HRESULT BoardAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
    if (end == nullptr) return E_POINTER;
    VariantInit(end);
    long id = kNoChild;
    if (const HRESULT named = childNamed(start, id); named != S_OK) return named;
    long target = 0;
    // The board has no siblings to offer, so it answers only first and last child; other
    // directions leave target at 0. For a cell those two directions fall to neighbour's default
    // and also give 0.
    if (id == kSelf) {
        if (direction == NAVDIR_FIRSTCHILD) target = 1;
        if (direction == NAVDIR_LASTCHILD) target = kCellCount;
    } else {
        target = neighbour(id, direction);
    }
    // 0 can stand for "nowhere" because no move leads to the board itself; end stays empty then.
    if (target == 0) return S_FALSE;
    setChild(end, target);
    return S_OK;
}

HRESULT BoardAccessible::accHitTest(long x, long y, VARIANT* child) {
    if (child == nullptr) return E_POINTER;
    VariantInit(child);
    if (!canvas_) return CO_E_OBJNOTCONNECTED;
    POINT point{x, y};
    // The client passes a screen position, but both the client rectangle and cellAt work from the
    // canvas's own corner.
    ScreenToClient(canvas_->window(), &point);
    RECT client{};
    GetClientRect(canvas_->window(), &client);
    // Outside the canvas there is no child at all, which differs from a point inside that hits no
    // cell.
    if (!PtInRect(&client, point)) return S_FALSE;
    const auto cell = board::cellAt(point.x, point.y, canvas_->uiScale());
    // A point on the canvas that belongs to no cell counts as the board itself.
    setChild(child, cell ? static_cast<long>(*cell) : kSelf);
    return S_OK;
}

HRESULT BoardAccessible::accDoDefaultAction(VARIANT) {
    return canvas_ ? DISP_E_MEMBERNOTFOUND : CO_E_OBJNOTCONNECTED;
}

// Names and values are read-only for clients.
HRESULT BoardAccessible::put_accName(VARIANT, BSTR) {
    return canvas_ ? E_NOTIMPL : CO_E_OBJNOTCONNECTED;
}

HRESULT BoardAccessible::put_accValue(VARIANT, BSTR) {
    return canvas_ ? E_NOTIMPL : CO_E_OBJNOTCONNECTED;
}

// Reads canvas_ unchecked, so callers must have ruled out null first: get_accFocus tests it
// directly, get_accState through childNamed. The 0 for "no focus" is also the board's id, so it
// must not be passed on as a child.
long BoardAccessible::focusedChild() const {
    return canvas_->hasFocus() ? static_cast<long>(canvas_->shownState().selectedCell) : 0;
}

}  // namespace win32
