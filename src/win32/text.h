#pragma once

#include <string>
#include <string_view>

// The program's texts are UTF-8; Windows' wide functions take UTF-16. Ill-formed input never
// fails: each ill-formed UTF-8 sequence and each unpaired surrogate becomes U+FFFD.
namespace win32 {

[[nodiscard]] std::wstring ToUtf16(std::string_view text);
[[nodiscard]] std::string ToUtf8(std::wstring_view text);

// Whether `unit` is white space as Unicode defines it (tab to carriage return, space, U+0085,
// no-break space and the other space separators, line and paragraph separators).
[[nodiscard]] bool IsWhiteSpace(wchar_t unit);
// `text` without the white space at either end.
[[nodiscard]] std::wstring_view Trimmed(std::wstring_view text);

}  // namespace win32
