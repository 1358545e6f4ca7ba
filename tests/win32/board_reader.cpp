// A screen reader's first look at the board, from a process of its own: takes
// the canvas window's handle (decimal), reads its accessibility object through
// COM's cross-process marshalling and writes, UTF-8, one line per fact:
//   count <children>, role <board role>, name <board name>,
//   cell <id> <role> <name> (81 lines), focus <child id or none>
// oleacc.h needs windows.h before it.
// clang-format off
#include <windows.h>
#include <oleacc.h>
// clang-format on
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "accessible_reading.h"
#include "win32/interface_ids.h"

using win32test::nameOf;
using win32test::roleOf;

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    _setmode(_fileno(stdout), _O_BINARY);  // lines end in \n, as the test compares them
    const auto canvas =
        reinterpret_cast<HWND>(static_cast<INT_PTR>(std::strtoll(argv[1], nullptr, 10)));
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IAccessible* board = nullptr;
    const HRESULT found =
        AccessibleObjectFromWindow(canvas, static_cast<DWORD>(OBJID_CLIENT), win32::kIidAccessible,
                                   reinterpret_cast<void**>(&board));
    if (FAILED(found) || board == nullptr) {
        std::printf("error %08lx\n", static_cast<unsigned long>(found));
        return 1;
    }
    long count = 0;
    board->get_accChildCount(&count);
    std::printf("count %ld\nrole %ld\nname %s\n", count, roleOf(board, CHILDID_SELF),
                nameOf(board, CHILDID_SELF).c_str());
    for (long id = 1; id <= count; ++id) {
        std::printf("cell %ld %ld %s\n", id, roleOf(board, id), nameOf(board, id).c_str());
    }
    VARIANT focus;
    VariantInit(&focus);
    if (SUCCEEDED(board->get_accFocus(&focus)) && focus.vt == VT_I4) {
        std::printf("focus %ld\n", focus.lVal);
    } else {
        std::printf("focus none\n");
    }
    board->Release();
    CoUninitialize();
    return 0;
}
