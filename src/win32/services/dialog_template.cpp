/*
 * Lays out a dialog template as one run of 16-bit words: the constructor writes the header, then
 * each Add appends one control. The order of the writes is the binary format itself, so none may
 * be moved or left out. A pointer from Get holds only until the next Add, which may move the
 * buffer.
 */
#include "win32/services/dialog_template.h"

namespace win32 {

DialogTemplate::DialogTemplate(DWORD style, const std::wstring& title, short width, short height) {
  // DS_SHELLFONT includes DS_SETFONT, which announces the point size and font name at the header's
  // end.
  Put(style | DS_SHELLFONT);
  Put(DWORD{0});        // extended style
  words_.push_back(0);  // number of items, counted by Add
  words_.push_back(0);  // x
  words_.push_back(0);  // y
  words_.push_back(static_cast<WORD>(width));
  words_.push_back(static_cast<WORD>(height));
  words_.push_back(0);  // no menu
  words_.push_back(0);  // the standard dialog class
  Put(title);
  words_.push_back(8);  // point size
  Put(std::wstring(L"MS Shell Dlg"));
}

void DialogTemplate::Add(Kind kind, DWORD style, short x, short y, short width, short height,
                         WORD id, const std::wstring& text) {
  // Every item must start on a 32-bit boundary: after 13 words, one zero is added.
  AlignToDword();
  Put(style | WS_CHILD | WS_VISIBLE);
  Put(DWORD{0});
  for (short value : {x, y, width, height}) words_.push_back(static_cast<WORD>(value));
  words_.push_back(id);
  // Marks the next word as a class atom instead of a class name.
  words_.push_back(0xFFFF);
  words_.push_back(static_cast<WORD>(kind));
  Put(text);
  words_.push_back(0);  // no creation data
  // The item count follows two DWORDs, four words, so its index is 4.
  ++words_[4];
}

void DialogTemplate::Put(DWORD value) {
  words_.push_back(LOWORD(value));
  words_.push_back(HIWORD(value));
}

void DialogTemplate::Put(const std::wstring& text) {
  for (wchar_t unit : text) words_.push_back(static_cast<WORD>(unit));
  words_.push_back(0);
}

void DialogTemplate::AlignToDword() {
  if (words_.size() % 2 != 0) words_.push_back(0);
}

}  // namespace win32
