// Loading the icon group that the resource script links into each program.
#include "win32/program_icon.h"

namespace win32 {

HICON programIcon(IconSize size) {
    constexpr int kIconGroup = 1;
    const bool small = size == IconSize::Small;
    // Shared icons are owned by the system and never destroyed by the program.
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kIconGroup), IMAGE_ICON,
                   GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON),
                   GetSystemMetrics(small ? SM_CYSMICON : SM_CYICON), LR_SHARED));
}

}  // namespace win32
