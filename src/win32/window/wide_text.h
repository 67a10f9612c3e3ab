#pragma once

#include <string>
#include <string_view>

// UTF-8, the program's text, to and from UTF-16, the text of Windows' wide functions.
namespace win32::wide {

[[nodiscard]] std::wstring FromUtf8(std::string_view text);
[[nodiscard]] std::string ToUtf8(std::wstring_view text);

}  // namespace win32::wide
