/*
 * Picks the first installed family of a fixed list and makes a font of it, falling back to the
 * stock GUI font when no family yields one.
 */
#include "win32/window/panel_font.h"

#include <cwchar>
#include <initializer_list>

namespace win32 {
namespace {

int CALLBACK FoundFamily(const LOGFONTW* /*font*/, const TEXTMETRICW* /*metrics*/, DWORD /*type*/,
                         LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  // Zero ends the enumeration, since one match is enough.
  return 0;
}

bool Installed(const wchar_t* family) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  // At most 31 characters are copied; the zeroed structure supplies the terminator.
  wcsncpy(wanted.lfFaceName, family, LF_FACESIZE - 1);
  bool found = false;
  HDC dc = GetDC(nullptr);
  EnumFontFamiliesExW(dc, &wanted, FoundFamily, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, dc);
  return found;
}

}  // namespace

PanelFont MakePanelFont(int pixels) {
  for (const wchar_t* family : {L"Yu Gothic UI", L"Meiryo UI", L"MS UI Gothic"}) {
    // CreateFontW substitutes another face for a missing family instead of failing, so its result
    // alone could not drive the fallback.
    if (!Installed(family)) continue;
    // A negative height is the em height, as a pixel size is elsewhere.
    HFONT font = CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, family);
    if (font != nullptr) return {font, true};
  }
  return {static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)), false};
}

}  // namespace win32
