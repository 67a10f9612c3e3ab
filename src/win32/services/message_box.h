#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "core/geometry.h"

namespace win32 {

// What a message box shows besides its caption and text.
struct MessageBoxLook {
  // MB_OK or MB_OKCANCEL, with the icon's flag and MB_DEFBUTTON1.
  UINT style = MB_OK;
  // The texts of the OK and Cancel buttons, which the system would otherwise give in the language
  // of Windows.
  std::wstring ok_text = L"OK";
  std::wstring cancel_text;
};

// Shows a modal MessageBoxW owned by `owner` (may be null), centred on `area` (screen pixels; the
// system's own place when empty), and returns its answer (IDOK, IDCANCEL). Line breaks written LF
// then CR show as one break each.
int ShowMessageBox(HWND owner, const std::string& caption, const std::string& text,
                   const MessageBoxLook& look, const core::Rect& area);

// Moves the thread's visible topmost windows to the normal band for as long as it lives, so that a
// modal dialog shows above them, and puts them back afterwards.
class TopmostYield {
 public:
  TopmostYield();
  ~TopmostYield();
  TopmostYield(const TopmostYield&) = delete;
  TopmostYield& operator=(const TopmostYield&) = delete;

 private:
  std::vector<HWND> lowered_;
};

// Moves `dialog` so that it is centred across `area` with its top at `top_share` of the height
// that the dialog leaves free (1/2 centres it). Nothing for an empty area.
void PlaceDialog(HWND dialog, const core::Rect& area, double top_share);

}  // namespace win32
