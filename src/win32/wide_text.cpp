// UTF-8 <-> UTF-16 through the system's own converters.
#include "win32/wide_text.h"

#include <windows.h>

namespace win32 {

std::wstring wideText(std::string_view utf8) {
    // The converters treat an input length of zero as an error, so empty text is answered first.
    if (utf8.empty()) return {};
    const int inLength = static_cast<int>(utf8.size());
    // The call without a buffer only measures. As the input length is explicit, no terminating
    // null is counted.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), inLength, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), inLength, wide.data(), length);
    return wide;
}

std::string utf8Text(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int inLength = static_cast<int>(wide.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), inLength, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), inLength, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

std::wstring windowText(void* window) {
    const auto handle = static_cast<HWND>(window);
    // The extra place is for the null that GetWindowTextW writes: "Hint" needs five, the call
    // returns 4, and the resize cuts the null off. No text gives an empty string.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(handle, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace win32
