// The test program's entry: the process is made system-DPI aware, the common
// controls are loaded and COM is started, as the game program's manifest and
// start-up do.
// commctrl.h needs windows.h before it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>
// clang-format on
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    SetProcessDPIAware();
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    CoInitializeEx(nullptr,
                   COINIT_APARTMENTTHREADED);  // as the game, for its board's accessibility
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
