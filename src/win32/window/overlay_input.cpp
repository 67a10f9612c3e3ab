#include <windows.h>
#include <windowsx.h>

#include "win32/window/overlay_window.h"

// The overlay's pointer: presses, moves and releases go to the pointer router, which hands them to
// the paint boxes; the window holds the capture while a box does.
namespace win32 {
namespace {

toolkit::MouseButton ButtonOf(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
      return toolkit::MouseButton::Left;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      return toolkit::MouseButton::Right;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
      return toolkit::MouseButton::Middle;
    default:
      return toolkit::MouseButton::Other;
  }
}

bool AnyButtonDown(WPARAM keys) {
  return (keys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_XBUTTON1 | MK_XBUTTON2)) != 0;
}

LPCWSTR CursorOf(toolkit::PointerShape shape) {
  switch (shape) {
    case toolkit::PointerShape::HandPoint:
      return IDC_HAND;
    case toolkit::PointerShape::SizeAll:
      return IDC_SIZEALL;
    case toolkit::PointerShape::Arrow:
      break;
  }
  return IDC_ARROW;
}

}  // namespace

bool OverlayWindow::CoveredByChild(core::Point point) const {
  HWND child = ChildWindowFromPointEx(hwnd_, POINT{point.x, point.y},
                                      CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
  return child != nullptr && child != hwnd_;
}

void OverlayWindow::TrackLeave() {
  if (tracking_leave_) return;
  TRACKMOUSEEVENT track{};
  track.cbSize = sizeof(track);
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = hwnd_;
  tracking_leave_ = TrackMouseEvent(&track) != FALSE;
}

void OverlayWindow::UpdateCursor() {
  SetCursor(LoadCursorW(nullptr, CursorOf(router_.Cursor())));
}

bool OverlayWindow::SetPointerShape(WPARAM wparam, LPARAM lparam) {
  // Children choose their own pointer.
  if (reinterpret_cast<HWND>(wparam) != hwnd_ || LOWORD(lparam) != HTCLIENT) return false;
  UpdateCursor();
  return true;
}

LRESULT OverlayWindow::HandlePointer(UINT message, WPARAM wparam, LPARAM lparam) {
  const core::Point point{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  switch (message) {
    case WM_MOUSEMOVE:
      if (!tracking_leave_) {
        // The pointer can arrive without having moved over the window before.
        TrackLeave();
        router_.Enter(point);
      }
      router_.Move(point);
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
      router_.Press(point, ButtonOf(message));
      if (router_.Captured() != nullptr && GetCapture() != hwnd_) SetCapture(hwnd_);
      break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      const bool buttons_left = AnyButtonDown(wparam);
      router_.Release(point, ButtonOf(message), buttons_left);
      if (!buttons_left && GetCapture() == hwnd_) ReleaseCapture();
      // The context menu of a right click is the panel's only.
      if (message == WM_RBUTTONUP) {
        UpdateCursor();
        return 0;
      }
      break;
    }
    case WM_MOUSELEAVE: {
      tracking_leave_ = false;
      POINT now{};
      GetCursorPos(&now);
      ScreenToClient(hwnd_, &now);
      router_.Leave(core::Point{now.x, now.y});
      break;
    }
    case WM_CAPTURECHANGED:
      // Another window took the pointer (a menu, a dialog, the system): the drag ends there.
      if (reinterpret_cast<HWND>(lparam) != hwnd_) router_.CancelCapture();
      return 0;
    default:
      return DefWindowProcW(hwnd_, message, wparam, lparam);
  }
  UpdateCursor();
  return 0;
}

}  // namespace win32
