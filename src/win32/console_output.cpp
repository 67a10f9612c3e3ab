/*
 * Sends text to standard output or error, or to the parent process's console when the standard
 * handle is not usable. Write picks the handle, tries it as a console in UTF-16, and otherwise
 * writes UTF-8 bytes as to a file or pipe.
 */
#include "win32/console_output.h"

#include <windows.h>

#include <string>

#include "win32/text.h"

namespace win32 {
namespace {

[[nodiscard]] bool Usable(HANDLE handle) {
  return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

// The parent's console, attached once; null when there is none.
[[nodiscard]] HANDLE ParentConsole() {
  // The static's initialiser runs once, so a failed attach is remembered as null and not tried
  // again.
  static const HANDLE console = [] {
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return HANDLE{nullptr};
    const HANDLE output =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    return Usable(output) ? output : HANDLE{nullptr};
  }();
  return console;
}

[[nodiscard]] bool WriteToConsole(HANDLE console, std::string_view text) {
  DWORD mode = 0;
  // GetConsoleMode fails for a file or pipe, which tells Write to send bytes instead.
  if (!GetConsoleMode(console, &mode)) return false;
  const std::wstring wide = ToUtf16(text);
  DWORD written = 0;
  return WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
}

void WriteToFile(HANDLE file, std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size() + text.size() / 32);
  // Each LF gains a CR: the three bytes a, LF, b go out as four.
  for (const char c : text) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

}  // namespace

void Write(Stream stream, std::string_view text) {
  HANDLE handle = GetStdHandle(stream == Stream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  if (!Usable(handle)) handle = ParentConsole();
  if (!Usable(handle)) return;
  if (!WriteToConsole(handle, text)) WriteToFile(handle, text);
}

}  // namespace win32
