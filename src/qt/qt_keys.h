// The one place where Qt's key codes meet the Windows virtual-key codes the
// board input is written in.
#pragma once

namespace qt {

// The virtual-key code of a Qt::Key the board reacts to, or 0 for any other key.
int virtualKeyOf(int qtKey);

}  // namespace qt
