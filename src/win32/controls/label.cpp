/*
 * Wraps a native STATIC window whose style is fixed at creation by its kind. Colours are stored by
 * the setters and handed over when the control asks for them through HandleReflected, so each
 * change invalidates the window. HandleMessage sees the window's own messages, for the pointer's
 * shape, the key preview and the object's end.
 */
#include "win32/controls/label.h"

#include <utility>

namespace win32 {

Label::Label(std::string name, HWND parent, const ControlContext& context, const core::Rect& bounds,
             Kind kind)
    : toolkit::Label(std::move(name)),
      context_(context),
      background_(SystemColour(COLOR_BTNFACE)),
      font_colour_(SystemColour(COLOR_WINDOWTEXT)) {
  // SS_NOPREFIX shows an ampersand in a caption as it is, not as an underline.
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS | SS_NOPREFIX;
  if (kind == Kind::Label) {
    style |= WS_VISIBLE | SS_LEFT | SS_NOTIFY;
  } else {
    // Without WS_VISIBLE this kind starts hidden, until SetVisible shows it.
    style |= SS_LEFTNOWORDWRAP | SS_CENTERIMAGE | SS_ENDELLIPSIS;
  }
  hwnd_ = CreateWindowExW(0, L"STATIC", L"", style, bounds.x, bounds.y, bounds.width, bounds.height,
                          parent, nullptr, context.instance, nullptr);
  Subclass(hwnd_, *this);
  SendMessageW(hwnd_, WM_SETFONT, SendMessageW(parent, WM_GETFONT, 0, 0), FALSE);
}

void Label::SetVisible(bool visible) {
  // SW_SHOWNA shows the label without activating it.
  ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
}

void Label::SetColour(core::Colour colour) {
  background_.SetColour(colour);
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void Label::SetFontColour(core::Colour colour) {
  font_colour_ = colour;
  InvalidateRect(hwnd_, nullptr, TRUE);
}

bool Label::HandleReflected(UINT message, WPARAM wparam, LPARAM /*lparam*/, LRESULT& result) {
  if (message != WM_CTLCOLORSTATIC) return false;
  HDC dc = reinterpret_cast<HDC>(wparam);
  SetTextColor(dc, font_colour_);
  SetBkColor(dc, background_.Colour());
  // The brush fills the area around the letters and SetBkColor the cells behind them, so both take
  // the same colour. The brush stays owned by background_.
  result = reinterpret_cast<LRESULT>(background_.Handle());
  return true;
}

LRESULT Label::HandleMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SETCURSOR:
      // Without a pointer of its own the label leaves the choice to the default procedure.
      if (cursor_ == nullptr || reinterpret_cast<HWND>(wparam) != hwnd) break;
      SetCursor(cursor_);
      return TRUE;
    case WM_NCDESTROY: {
      const LRESULT result = DefaultProc(hwnd, message, wparam, lparam);
      // Only after the default procedure is done with the window; no member may be used from here
      // on.
      delete this;
      return result;
    }
    default:
      if (IsKeyMessage(message) && context_.keys->Preview(hwnd, message, wparam)) return 0;
      break;
  }
  return DefaultProc(hwnd, message, wparam, lparam);
}

}  // namespace win32
