/*
 * Paints a coloured panel with optional raised bevels and a caption, and turns its window messages
 * into toolkit events. HandleMessage is the entry point: mouse messages go to HandleMouse, which
 * keeps the capture and press state and reports entry and exit through Hover. The setters store a
 * value and invalidate the window, so drawing happens later, in Paint. Messages from child
 * controls are handed back to the child's own object, and the panel deletes itself on
 * WM_NCDESTROY.
 */
#include "win32/controls/bevel_panel.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "toolkit/events.h"
#include "toolkit/scale.h"
#include "win32/window/wide_text.h"

namespace win32 {
namespace {

// A raised edge, `width` pixels wide, just inside `rect`.
void DrawRaisedEdge(HDC dc, RECT rect, int width) {
  // The system owns these brushes, so they must not be deleted.
  HBRUSH light = GetSysColorBrush(COLOR_BTNHIGHLIGHT);
  HBRUSH dark = GetSysColorBrush(COLOR_BTNSHADOW);
  // Each ring is four strips one pixel thick. The dark strips are drawn last, so the top right and
  // bottom left corners come out dark. The rectangle is a copy, so shrinking it leaves the
  // caller's unchanged.
  for (int ring = 0; ring < width; ++ring) {
    const RECT top{rect.left, rect.top, rect.right, rect.top + 1};
    const RECT left{rect.left, rect.top, rect.left + 1, rect.bottom};
    const RECT bottom{rect.left, rect.bottom - 1, rect.right, rect.bottom};
    const RECT right{rect.right - 1, rect.top, rect.right, rect.bottom};
    FillRect(dc, &top, light);
    FillRect(dc, &left, light);
    FillRect(dc, &bottom, dark);
    FillRect(dc, &right, dark);
    InflateRect(&rect, -1, -1);
  }
}

}  // namespace

BevelPanel::BevelPanel(std::string name, HWND parent, const ControlContext& context,
                       const core::Rect& bounds)
    : toolkit::BevelPanel(std::move(name)),
      context_(context),
      background_(SystemColour(COLOR_BTNFACE)),
      font_colour_(SystemColour(COLOR_WINDOWTEXT)),
      cursor_(CursorFor(toolkit::PointerShape::Arrow)) {
  // The window wants edges where the bounds hold a size: x 10 and width 100 make a right edge of
  // 110.
  hwnd_ = CreateTargetWindow(
      0, kBevelPanelClass, wide::FromUtf8(Name()),
      WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
      RECT{bounds.x, bounds.y, bounds.x + bounds.width, bounds.y + bounds.height}, parent,
      context.instance, *this);
}

void BevelPanel::SetCaption(const std::string& caption) {
  caption_ = caption;
  Invalidate();
}

void BevelPanel::SetColour(core::Colour colour) {
  background_.SetColour(colour);
  InvalidateRect(hwnd_, nullptr, FALSE);
  // The children that take the panel's colour ask for it again as they repaint.
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void BevelPanel::SetFontColour(core::Colour colour) {
  font_colour_ = colour;
  Invalidate();
}

void BevelPanel::SetBevelOuter(toolkit::PanelBevel bevel) {
  outer_ = bevel;
  Invalidate();
}

void BevelPanel::SetBevelInner(toolkit::PanelBevel bevel) {
  inner_ = bevel;
  Invalidate();
}

void BevelPanel::SetScale(double scale) {
  // At least one pixel, so a raised bevel stays visible at small scales.
  bevel_width_ = std::max(1, toolkit::ScaledLength(1, scale));
  Invalidate();
}

void BevelPanel::Raise() {
  SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void BevelPanel::SetFont(HFONT font) {
  // The panel only borrows the font: it never deletes it, so the font must outlive its use here.
  font_ = font;
  Invalidate();
}

void BevelPanel::Paint() {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(hwnd_, &paint);
  RECT client{};
  GetClientRect(hwnd_, &client);
  FillRect(dc, &client, background_.Handle());
  // The inner bevel starts where the outer one ends: at width 2 the outer takes pixels 0 and 1
  // from the edge, the inner 2 and 3. Without an outer bevel the inner one lies at the edge
  // itself.
  RECT edge = client;
  if (outer_ == toolkit::PanelBevel::Raised) {
    DrawRaisedEdge(dc, edge, bevel_width_);
    InflateRect(&edge, -bevel_width_, -bevel_width_);
  }
  if (inner_ == toolkit::PanelBevel::Raised) DrawRaisedEdge(dc, edge, bevel_width_);
  if (!caption_.empty()) {
    const std::wstring text = wide::FromUtf8(caption_);
    HGDIOBJ old = SelectObject(dc, font_ != nullptr ? font_ : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, font_colour_);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &client,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The borrowed font must not stay selected in the device context once painting ends.
    SelectObject(dc, old);
  }
  EndPaint(hwnd_, &paint);
}

void BevelPanel::Hover(bool inside) {
  // Windows sends WM_MOUSELEAVE only on request, and once per request. The flag avoids asking
  // again on every move, and WM_MOUSELEAVE clears it so that the next entry asks anew.
  if (inside && !tracking_) {
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof(track);
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = hwnd_;
    tracking_ = TrackMouseEvent(&track) != FALSE;
  }
  // Handlers hear of changes only, however many moves arrive. The state is stored before the
  // handler runs.
  if (inside == hovering_) return;
  hovering_ = inside;
  toolkit::RaiseNotify(*context_.dispatcher, inside ? OnMouseEnter : OnMouseLeave, *this);
}

LRESULT BevelPanel::HandleMouse(UINT message, WPARAM wparam, LPARAM lparam) {
  // The coordinates are signed: while the panel holds the capture, the pointer may be left of or
  // above it.
  const int x = GET_X_LPARAM(lparam);
  const int y = GET_Y_LPARAM(lparam);
  RECT client{};
  GetClientRect(hwnd_, &client);
  const bool inside = PtInRect(&client, POINT{x, y}) != FALSE;
  const toolkit::Dispatcher& dispatcher = *context_.dispatcher;
  const toolkit::MouseButton button = ButtonOfMessage(message);
  switch (message) {
    case WM_MOUSEMOVE:
      // During a press the hover state is frozen; the last button's release brings it up to date.
      if (GetCapture() != hwnd_) Hover(inside);
      toolkit::RaiseMouseMove(dispatcher, OnMouseMove, *this, x, y);
      return 0;
    case WM_MOUSELEAVE:
      tracking_ = false;
      // While the panel holds the pointer, it leaves at the release.
      if (GetCapture() != hwnd_) Hover(false);
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      // With left and right both held, releasing the left keeps the capture, and releasing the
      // right ends it.
      if (!ButtonsDown(wparam) && GetCapture() == hwnd_) ReleaseCapture();
      // A click needs the left press and its release both on the panel; dragging out before the
      // release cancels it. OnClick runs before OnMouseUp.
      const bool clicked = message == WM_LBUTTONUP && left_pressed_ && inside;
      if (message == WM_LBUTTONUP) left_pressed_ = false;
      if (clicked) toolkit::RaiseNotify(dispatcher, OnClick, *this);
      toolkit::RaiseMouseButton(dispatcher, OnMouseUp, *this, button, x, y);
      if (!ButtonsDown(wparam)) Hover(inside);
      // WM_CONTEXTMENU follows a right button's release.
      return DefWindowProcW(hwnd_, message, wparam, lparam);
    }
    default:
      // A press, whatever the button, is the panel's, never the window's beneath it.
      if (GetCapture() != hwnd_) SetCapture(hwnd_);
      // Double-click messages arrive here too, in place of a second press, so the second release
      // of a double click also counts as a click.
      if (button == toolkit::MouseButton::Left) left_pressed_ = true;
      toolkit::RaiseMouseButton(dispatcher, OnMouseDown, *this, button, x, y);
      return 0;
  }
}

// Long: one switch over the messages the panel handles, each handled in a line or two.
LRESULT BevelPanel::HandleMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      // Paint fills the whole client area, so erasing first would only cause flicker.
      return 1;
    case WM_SETFONT:
      SetFont(reinterpret_cast<HFONT>(wparam));
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case WM_SETCURSOR:
      // A child's WM_SETCURSOR reaches its parent first. Answering TRUE for it would stop the
      // child from setting its own pointer.
      if (reinterpret_cast<HWND>(wparam) != hwnd || LOWORD(lparam) != HTCLIENT) break;
      SetCursor(cursor_);
      return TRUE;
    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      return HandleMouse(message, wparam, lparam);
    case WM_CONTEXTMENU: {
      std::optional<POINT> at;
      // A position of -1 means the menu was asked for from the keyboard, so no point is passed on.
      if (lparam != -1) at = POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      if (OnContextMenu && OnContextMenu(reinterpret_cast<HWND>(wparam), at)) return 0;
      break;
    }
    case WM_COMMAND:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      // Notifications about a child go back to the child's object.
      LRESULT result = 0;
      // For these messages lparam is the child's window; it is zero for a WM_COMMAND from a menu
      // or accelerator. A child that declines leaves the message to the default handling.
      MessageTarget* child = lparam != 0 ? TargetOf(reinterpret_cast<HWND>(lparam)) : nullptr;
      if (child != nullptr && child->HandleReflected(message, wparam, lparam, result)) {
        return result;
      }
      break;
    }
    case WM_NCDESTROY:
      // WM_NCDESTROY is the last message a window gets. No member may be touched after this.
      delete this;
      return 0;
    default:
      if (IsKeyMessage(message) && context_.keys->Preview(hwnd, message, wparam)) return 0;
      break;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace win32
