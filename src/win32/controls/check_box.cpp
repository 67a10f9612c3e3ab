/*
 * Wraps a native check box button, whose window holds the caption and the checked state, and adds
 * colours, a mouse-up event and key preview. Messages sent to the button pass through
 * HandleMessage and mostly go on to the native procedure, while the parent's colour requests come
 * back through HandleReflected. The object deletes itself when its window is destroyed.
 */
#include "win32/controls/check_box.h"

#include <windowsx.h>

#include <utility>

#include "toolkit/events.h"

namespace win32 {

CheckBox::CheckBox(std::string name, HWND parent, const ControlContext& context,
                   const core::Rect& bounds)
    : toolkit::CheckBox(std::move(name)),
      context_(context),
      background_(SystemColour(COLOR_BTNFACE)),
      font_colour_(SystemColour(COLOR_WINDOWTEXT)) {
  hwnd_ = CreateWindowExW(
      0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_AUTOCHECKBOX, bounds.x,
      bounds.y, bounds.width, bounds.height, parent, nullptr, context.instance, nullptr);
  Subclass(hwnd_, *this);
  // The box starts with the font its parent uses at this moment; a later change of the parent's
  // font is not followed here.
  SendMessageW(hwnd_, WM_SETFONT, SendMessageW(parent, WM_GETFONT, 0, 0), FALSE);
}

bool CheckBox::Checked() const {
  return SendMessageW(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CheckBox::SetChecked(bool checked) {
  // BM_SETCHECK sends no click notification, so setting the state from code raises no event here.
  SendMessageW(hwnd_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void CheckBox::SetColour(core::Colour colour) {
  background_.SetColour(colour);
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void CheckBox::SetFontColour(core::Colour colour) {
  font_colour_ = colour;
  InvalidateRect(hwnd_, nullptr, TRUE);
}

bool CheckBox::HandleReflected(UINT message, WPARAM wparam, LPARAM /*lparam*/, LRESULT& result) {
  if (message != WM_CTLCOLORSTATIC && message != WM_CTLCOLORBTN) return false;
  HDC dc = reinterpret_cast<HDC>(wparam);
  SetTextColor(dc, font_colour_);
  SetBkColor(dc, background_.Colour());
  // The button paints its background with the returned brush, which stays owned by background_ and
  // must not be freed by the receiver.
  result = reinterpret_cast<LRESULT>(background_.Handle());
  return true;
}

void CheckBox::RaiseMouseUp(UINT message, LPARAM lparam) {
  toolkit::RaiseMouseButton(*context_.dispatcher, OnMouseUp, *this, ButtonOfMessage(message),
                            GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
}

LRESULT CheckBox::HandleMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_GETDLGCODE:
      // Tab and the arrows are the key preview's, in any message loop.
      return DefaultProc(hwnd, message, wparam, lparam) | DLGC_WANTTAB | DLGC_WANTARROWS;
    case WM_LBUTTONUP: {
      // The box toggles first, so the handler sees the new state.
      const LRESULT result = DefaultProc(hwnd, message, wparam, lparam);
      RaiseMouseUp(message, lparam);
      return result;
    }
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      RaiseMouseUp(message, lparam);
      break;
    case WM_NCDESTROY: {
      // The native procedure sees the message while the object still exists; the result is held in
      // a local because the members are gone after the delete.
      const LRESULT result = DefaultProc(hwnd, message, wparam, lparam);
      delete this;
      return result;
    }
    default:
      if (IsKeyMessage(message) && context_.keys->Preview(hwnd, message, wparam, true)) return 0;
      break;
  }
  return DefaultProc(hwnd, message, wparam, lparam);
}

}  // namespace win32
