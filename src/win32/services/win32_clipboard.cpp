/*
 * Copies the text as UTF-16 into movable global memory and hands that to the clipboard, giving up
 * silently when a step fails.
 */
#include "win32/services/win32_clipboard.h"

#include <windows.h>

#include <cstring>
#include <string>

#include "win32/text.h"

namespace win32 {

void Win32Clipboard::SetText(const std::string& text) {
  const std::wstring wide = ToUtf16(text);
  // Includes the NUL that ends CF_UNICODETEXT: "abc" takes 8 bytes.
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) return;
  if (void* target = GlobalLock(memory)) {
    std::memcpy(target, wide.c_str(), bytes);
    GlobalUnlock(memory);
  } else {
    GlobalFree(memory);
    return;
  }
  if (!OpenClipboard(nullptr)) {
    GlobalFree(memory);
    return;
  }
  EmptyClipboard();
  // Once placed, the memory belongs to the clipboard.
  if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
  CloseClipboard();
}

}  // namespace win32
