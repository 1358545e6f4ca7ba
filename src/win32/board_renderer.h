// The board picture drawn with GDI: rectangles filled, digits in transparent
// text at the positions the picture's rules give for the measured text.
#pragma once

#include <windows.h>

#include "board/board_picture.h"

namespace win32 {

// Draws every step of the picture, in order, on a device context; digitFont
// may be null (the context's font is used then).
void renderBoardPicture(HDC dc, const board::BoardPicture& picture, HFONT digitFont);

}  // namespace win32
