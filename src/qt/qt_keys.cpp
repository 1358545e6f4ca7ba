// Qt::Key -> Windows virtual-key code, for the keys the board uses.
#include "qt/qt_keys.h"

#include <Qt>
#include <utility>

#include "board/board_input.h"

namespace qt {

int virtualKeyOf(int qtKey) {
    namespace vk = board::vk;
    static constexpr std::pair<int, int> kTable[] = {
        {Qt::Key_Left, vk::kLeft},     {Qt::Key_Up, vk::kUp},
        {Qt::Key_Right, vk::kRight},   {Qt::Key_Down, vk::kDown},
        {Qt::Key_Delete, vk::kDelete}, {Qt::Key_Backspace, vk::kBackspace},
    };
    for (const auto& [key, virtualKey] : kTable) {
        if (key == qtKey) return virtualKey;
    }
    return 0;
}

}  // namespace qt
