// The one place where the toolkit's key codes meet the virtual-key codes the
// board input is written in.
#pragma once

namespace board {

// The virtual-key code of a Qt::Key the board reacts to, or 0 for any other key.
int virtualKeyOf(int qtKey);

}  // namespace board
