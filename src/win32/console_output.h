#pragma once

#include <string_view>

namespace win32 {

enum class Stream { Output, Error };

// Writes `text` (UTF-8, lines ending in LF) where a console program's standard output or error
// would go: to the file or pipe it was redirected to, as UTF-8 with lines ending in CR LF, or to
// the console of the program that started this one. A program of the Windows subsystem has no
// console of its own, so it attaches to its parent's on first use; without one the text is
// dropped.
void Write(Stream stream, std::string_view text);

}  // namespace win32
