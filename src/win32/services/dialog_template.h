#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace win32 {

// A dialog's design built in memory (DLGTEMPLATE and its DLGITEMTEMPLATE items), for
// DialogBoxIndirectParamW. Positions and sizes are in dialog units; the font is the shell's
// dialog font.
class DialogTemplate {
 public:
  // Standard control classes, by their predefined atoms.
  enum class Kind : WORD { Button = 0x0080, Edit = 0x0081, Static = 0x0082 };

  DialogTemplate(DWORD style, const std::wstring& title, short width, short height);

  void Add(Kind kind, DWORD style, short x, short y, short width, short height, WORD id,
           const std::wstring& text);

  [[nodiscard]] const DLGTEMPLATE* Get() const {
    return reinterpret_cast<const DLGTEMPLATE*>(words_.data());
  }

 private:
  void Put(DWORD value);
  void Put(const std::wstring& text);
  void AlignToDword();

  // WORDs on a 32-bit boundary: the buffer's storage comes from the heap.
  std::vector<WORD> words_;
};

}  // namespace win32
