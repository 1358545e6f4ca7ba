// The program icon: icon group 1 of the program's resources.
#pragma once

#include <windows.h>

namespace win32 {

enum class IconSize { Large, Small };

// The icon at the system's size for title bars (small) or the task switcher
// (large); null when the program carries no icon group, as test programs don't.
HICON programIcon(IconSize size);

}  // namespace win32
