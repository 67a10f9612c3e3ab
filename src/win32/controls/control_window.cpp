/*
 * Helpers shared by the native controls: they convert between Windows' rectangles, UTF-16 texts,
 * cursors and mouse messages and the toolkit's own types. SolidBrush adds a cached GDI brush that
 * is created on first use and dropped when its colour changes.
 */
#include "win32/controls/control_window.h"

#include <vector>

#include "win32/window/wide_text.h"

namespace win32 {

core::Rect BoundsOf(HWND hwnd) {
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  // A RECT is laid out as two points, so both corners are mapped from the screen in one call.
  MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

void SetBoundsOf(HWND hwnd, const core::Rect& bounds) {
  SetWindowPos(hwnd, nullptr, bounds.x, bounds.y, bounds.width, bounds.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

std::string TextOf(HWND hwnd) {
  const int length = GetWindowTextLengthW(hwnd);
  if (length <= 0) return {};
  // One more than the length, for the terminating null. The string is then built from the count
  // really copied, as the reported length may be larger than the text.
  std::vector<wchar_t> text(static_cast<std::size_t>(length) + 1);
  const int copied = GetWindowTextW(hwnd, text.data(), length + 1);
  return wide::ToUtf8(std::wstring_view(text.data(), static_cast<std::size_t>(copied)));
}

void SetTextOf(HWND hwnd, const std::string& text) {
  SetWindowTextW(hwnd, wide::FromUtf8(text).c_str());
}

HCURSOR CursorFor(toolkit::PointerShape shape) {
  switch (shape) {
    case toolkit::PointerShape::HandPoint:
      return LoadCursorW(nullptr, IDC_HAND);
    case toolkit::PointerShape::SizeAll:
      return LoadCursorW(nullptr, IDC_SIZEALL);
    case toolkit::PointerShape::Arrow:
      break;
  }
  // These are shared system cursors, which must not be destroyed.
  return LoadCursorW(nullptr, IDC_ARROW);
}

int TextWidth(HWND hwnd, const std::string& text) {
  const std::wstring wide_text = wide::FromUtf8(text);
  HDC dc = GetDC(hwnd);
  // Measuring needs the window's font selected, as a fresh device context has the system font. The
  // old one goes back before the context is released.
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32W(dc, wide_text.c_str(), static_cast<int>(wide_text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(hwnd, dc);
  return size.cx;
}

toolkit::MouseButton ButtonOfMessage(UINT message) {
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

bool ButtonsDown(WPARAM keys) {
  // On a release message the flags no longer include the button that went up, so false there means
  // it was the last one.
  return (keys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_XBUTTON1 | MK_XBUTTON2)) != 0;
}

bool IsKeyMessage(UINT message) {
  return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN ||
         message == WM_SYSKEYUP || message == WM_CHAR;
}

void SolidBrush::SetColour(core::Colour colour) {
  // Setting the same colour keeps the brush. A new colour deletes it, so a handle obtained earlier
  // must not be used after the change.
  if (colour == colour_) return;
  Release();
  colour_ = colour;
}

HBRUSH SolidBrush::Handle() {
  if (brush_ == nullptr) brush_ = CreateSolidBrush(colour_);
  return brush_;
}

void SolidBrush::Release() {
  if (brush_ != nullptr) DeleteObject(brush_);
  // Null marks the brush as absent, so Handle makes a new one and a second Release does nothing.
  brush_ = nullptr;
}

}  // namespace win32
