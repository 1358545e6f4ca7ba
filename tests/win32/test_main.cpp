// The test program's entry: the process is made system-DPI aware and the
// common controls are loaded, as the game program's manifest and start-up do.
#include <commctrl.h>
#include <gtest/gtest.h>
#include <windows.h>

int main(int argc, char** argv) {
    SetProcessDPIAware();
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
