/*
 * Wraps a native EDIT window and steers it through two streams of messages: those sent to the
 * window itself arrive in HandleMessage, those it sends to its parent come back through
 * HandleReflected. The setters store a value and invalidate the window, and the colours take
 * effect when the next paint asks for them. The frame depends on two answers that must agree:
 * WM_NCCALCSIZE reserves the ring and PaintFrame fills it. A change of the ring's width therefore
 * has to go through FrameChanged.
 */
#include "win32/controls/edit.h"

#include <imm.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "toolkit/events.h"
#include "toolkit/scale.h"
#include "win32/window/wide_text.h"

namespace win32 {
namespace {

// ImmAssociateContextEx, from imm32.dll, which every Windows has; looked up at run time so that
// the program links nothing but Windows' core libraries.
using AssociateContextEx = BOOL(WINAPI*)(HWND, HIMC, DWORD);

AssociateContextEx InputMethodSwitch() {
  // Looked up on the first call only, and a failed lookup is kept as null. The library is never
  // freed, so the pointer stays valid.
  static const AssociateContextEx function = [] {
    HMODULE imm = LoadLibraryW(L"imm32.dll");
    FARPROC found = imm != nullptr ? GetProcAddress(imm, "ImmAssociateContextEx") : nullptr;
    return reinterpret_cast<AssociateContextEx>(reinterpret_cast<void*>(found));
  }();
  return function;
}

}  // namespace

Edit::Edit(std::string name, HWND parent, const ControlContext& context, const core::Rect& bounds)
    : toolkit::Edit(std::move(name)),
      context_(context),
      background_(SystemColour(COLOR_WINDOW)),
      font_colour_(SystemColour(COLOR_WINDOWTEXT)) {
  hwnd_ = CreateWindowExW(
      0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | ES_LEFT | ES_AUTOHSCROLL, bounds.x,
      bounds.y, bounds.width, bounds.height, parent, nullptr, context.instance, nullptr);
  Subclass(hwnd_, *this);
  SendMessageW(hwnd_, WM_SETFONT, SendMessageW(parent, WM_GETFONT, 0, 0), FALSE);
  // The window's first WM_NCCALCSIZE came during creation, before Subclass, so the client area is
  // computed again to make room for the ring.
  FrameChanged();
}

void Edit::SetText(const std::string& text) {
  // Setting an equal text raises nothing and leaves the user's selection alone.
  if (text == Text()) return;
  // SetWindowTextW sends EN_CHANGE before it returns. The flag makes HandleReflected pass over it,
  // so OnChange is raised once, below, and OnEdit not at all.
  setting_text_ = true;
  SetWindowTextW(hwnd_, wide::FromUtf8(text).c_str());
  setting_text_ = false;
  // Shown from its start, not scrolled to its end.
  SendMessageW(hwnd_, EM_SETSEL, 0, 0);
  SendMessageW(hwnd_, EM_SCROLLCARET, 0, 0);
  toolkit::RaiseNotify(*context_.dispatcher, OnChange, *this);
}

void Edit::SetColour(core::Colour colour) {
  background_.SetColour(colour);
  // RDW_FRAME is needed because the ring may show this colour too, and InvalidateRect would reach
  // only the client area.
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE);
}

void Edit::SetFontColour(core::Colour colour) {
  font_colour_ = colour;
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void Edit::SetFlatFrame(bool on) {
  flat_frame_ = on;
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

void Edit::SetScale(double scale) {
  frame_width_ = std::max(1, toolkit::ScaledLength(1, scale));
  FrameChanged();
}

void Edit::SetInputMethodEnabled(bool on) {
  input_method_ = on;
  if (AssociateContextEx associate = InputMethodSwitch()) {
    // IACE_DEFAULT gives the window its default input context back; a null context without flags
    // takes it away.
    associate(hwnd_, nullptr, on ? IACE_DEFAULT : 0);
  }
}

void Edit::FrameChanged() {
  // Nothing moves; SWP_FRAMECHANGED alone makes Windows send WM_NCCALCSIZE again at an unchanged
  // size.
  SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void Edit::PaintFrame() {
  HDC dc = GetWindowDC(hwnd_);
  RECT window{};
  GetWindowRect(hwnd_, &window);
  // A window DC has its origin at the window's own corner, so the screen rectangle is moved to
  // 0,0. In a 100 by 20 window with a band of 2, the bottom strip covers rows 18 and 19.
  OffsetRect(&window, -window.left, -window.top);
  HBRUSH ink = flat_frame_ ? GetSysColorBrush(COLOR_BTNSHADOW) : background_.Handle();
  const int band = std::min<int>({frame_width_, window.right, window.bottom});
  const RECT top{0, 0, window.right, band};
  const RECT bottom{0, window.bottom - band, window.right, window.bottom};
  const RECT left{0, 0, band, window.bottom};
  const RECT right{window.right - band, 0, window.right, window.bottom};
  for (const RECT& part : {top, bottom, left, right}) FillRect(dc, &part, ink);
  ReleaseDC(hwnd_, dc);
}

bool Edit::HandleReflected(UINT message, WPARAM wparam, LPARAM /*lparam*/, LRESULT& result) {
  if (message == WM_COMMAND) {
    if (HIWORD(wparam) != EN_CHANGE || setting_text_) return false;
    toolkit::RaiseNotify(*context_.dispatcher, OnChange, *this);
    toolkit::RaiseNotify(*context_.dispatcher, OnEdit, *this);
    result = 0;
    return true;
  }
  // An EDIT control asks with WM_CTLCOLORSTATIC instead while it is disabled or read-only.
  if (message != WM_CTLCOLOREDIT && message != WM_CTLCOLORSTATIC) return false;
  HDC dc = reinterpret_cast<HDC>(wparam);
  SetTextColor(dc, font_colour_);
  SetBkColor(dc, background_.Colour());
  result = reinterpret_cast<LRESULT>(background_.Handle());
  return true;
}

LRESULT Edit::HandleMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_NCCALCSIZE: {
      // The client area is the window less the frame's ring.
      auto* client = reinterpret_cast<RECT*>(lparam);
      // With wparam set, lparam points to NCCALCSIZE_PARAMS, whose first rectangle is the proposed
      // window; otherwise it points to a plain RECT. Both are changed in place.
      if (wparam != FALSE) client = &reinterpret_cast<NCCALCSIZE_PARAMS*>(lparam)->rgrc[0];
      // Half the height is the limit, so top and bottom cannot cross: a height of 3 with a frame
      // width of 2 gives a ring of 1 and leaves one row.
      const int ring = std::min<int>(frame_width_, (client->bottom - client->top) / 2);
      InflateRect(client, -ring, -ring);
      return 0;
    }
    case WM_NCPAINT:
      PaintFrame();
      return 0;
    case WM_GETDLGCODE:
      // Tab is the key preview's, in any message loop.
      return DefaultProc(hwnd, message, wparam, lparam) | DLGC_WANTTAB;
    case WM_NCDESTROY: {
      const LRESULT result = DefaultProc(hwnd, message, wparam, lparam);
      // The last message a window receives, so the object can go; the result is saved first and no
      // member is touched afterwards.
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
