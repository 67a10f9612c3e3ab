/*
 * Shows a colour as a filled rectangle with a black outline and raises OnMouseUp when a button is
 * released. Changing the fill or scale only invalidates the window, and Paint then draws from the
 * stored values. A press takes the mouse capture, so the matching release reaches HandleMessage
 * even from outside the swatch. The object deletes itself on WM_NCDESTROY.
 */
#include "win32/controls/colour_swatch.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "toolkit/events.h"
#include "toolkit/scale.h"
#include "win32/window/wide_text.h"

namespace win32 {

ColourSwatch::ColourSwatch(std::string name, HWND parent, const ControlContext& context,
                           const core::Rect& bounds)
    : toolkit::ColourSwatch(std::move(name)),
      context_(context),
      cursor_(CursorFor(toolkit::PointerShape::Arrow)) {
  hwnd_ = CreateTargetWindow(
      0, kColourSwatchClass, wide::FromUtf8(Name()), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
      RECT{bounds.x, bounds.y, bounds.x + bounds.width, bounds.y + bounds.height}, parent,
      context.instance, *this);
}

void ColourSwatch::SetFillColour(core::Colour colour) {
  fill_.SetColour(colour);
  InvalidateRect(hwnd_, nullptr, FALSE);
}

void ColourSwatch::SetScale(double scale) {
  // The outline never gets thinner than one pixel, whatever the scale.
  outline_width_ = std::max(1, toolkit::ScaledLength(1, scale));
  InvalidateRect(hwnd_, nullptr, FALSE);
}

void ColourSwatch::Paint() {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(hwnd_, &paint);
  RECT client{};
  GetClientRect(hwnd_, &client);
  // The outline is what remains of a black fill once the colour covers the middle: a 20 pixel wide
  // swatch with an outline of 2 shows 16 pixels of colour.
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  RECT inside = client;
  InflateRect(&inside, -outline_width_, -outline_width_);
  // Shrinking can leave nothing: at 2 by 2 pixels with an outline of 1, left and right meet, and
  // the swatch stays black.
  if (inside.right > inside.left && inside.bottom > inside.top) {
    FillRect(dc, &inside, fill_.Handle());
  }
  EndPaint(hwnd_, &paint);
}

LRESULT ColourSwatch::HandleMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETCURSOR:
      if (reinterpret_cast<HWND>(wparam) != hwnd || LOWORD(lparam) != HTCLIENT) break;
      SetCursor(cursor_);
      return TRUE;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
      // A press raises no event; it only secures the release.
      SetCapture(hwnd);
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      if (!ButtonsDown(wparam) && GetCapture() == hwnd) ReleaseCapture();
      toolkit::RaiseMouseButton(*context_.dispatcher, OnMouseUp, *this, ButtonOfMessage(message),
                                GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
      // The default procedure must still see the release, since it makes WM_CONTEXTMENU from the
      // right button's.
      break;
    case WM_NCDESTROY:
      delete this;
      return 0;
    default:
      if (IsKeyMessage(message) && context_.keys->Preview(hwnd, message, wparam)) return 0;
      break;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace win32
