// The catalogue's UTF-8 texts as the wide-character strings Windows takes.
#pragma once

#include <string>
#include <string_view>

namespace win32 {

std::wstring wideText(std::string_view utf8);

std::string utf8Text(std::wstring_view wide);

// The text of a window or control.
std::wstring windowText(void* window);

}  // namespace win32
