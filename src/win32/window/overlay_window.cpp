#include "win32/window/overlay_window.h"

#include <windowsx.h>

#include <utility>

#include "win32/window/wide_text.h"

namespace win32 {
namespace {

// The colour key: fuchsia pixels of the window are invisible and let the pointer through.
constexpr COLORREF kColourKey = RGB(255, 0, 255);

// The primary monitor's work area, for a window without a monitor of its own.
std::optional<core::Rect> PrimaryWorkArea() {
  HMONITOR monitor = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (monitor == nullptr || GetMonitorInfoW(monitor, &info) == FALSE) return std::nullopt;
  const RECT& work = info.rcWork;
  return core::Rect{work.left, work.top, work.right - work.left, work.bottom - work.top};
}

}  // namespace

OverlayWindow::OverlayWindow(HINSTANCE instance, toolkit::Dispatcher& dispatcher, std::string name)
    : toolkit::OverlayWindow(std::move(name)),
      dispatcher_(dispatcher),
      router_(toolkit::PointerRouter::Surface{
                  .shows_key =
                      [this](core::Point point) {
                        return !core::Contains(frame_.Bounds(), point) || frame_.IsKeyPixel(point);
                      },
                  .covered_by_child = [this](core::Point point) { return CoveredByChild(point); }},
              [this](const std::function<void()>& handler) { Guarded(handler); }),
      painter_(
          frame_, cycle_, router_.Boxes(),
          [this](const std::function<void()>& handler) { Guarded(handler); },
          toolkit::FramePainter::Window{
              .device_size = [this] { return ClientSize(); },
              .show = [this](const raster::DirtyRows& changed) { Show(changed); },
              .post = [this](std::function<void()> run) { Post(std::move(run)); }}),
      presenter_(frame_),
      keys_(OnKeyDown, OnKeyUp, [this](const std::function<void()>& handler) { Guarded(handler); }),
      follower_([this](const core::Rect& area) { PlaceOnScreen(area); }, PrimaryWorkArea) {
  frame_.SetAllocator(DibSectionFrame);
  RegisterWindowClasses(instance);
  // Children are clipped out of the window DC, so a present never draws over the panel.
  hwnd_ =
      CreateTargetWindow(WS_EX_LAYERED | WS_EX_TOPMOST, kOverlayClass, wide::FromUtf8(Name()),
                         WS_POPUP | WS_CLIPCHILDREN, RECT{0, 0, 1, 1}, nullptr, instance, *this);
  if (hwnd_ != nullptr) SetLayeredWindowAttributes(hwnd_, kColourKey, 0, LWA_COLORKEY);
  dispatcher_.SetCaptureCanceller([this] { CancelCapture(); });
}

OverlayWindow::~OverlayWindow() {
  dispatcher_.SetCaptureCanceller({});
  follower_.SetMonitor(nullptr);
  if (hwnd_ != nullptr) {
    owner_destroys_ = true;
    DestroyWindow(hwnd_);
  }
}

void OverlayWindow::SetTitle(const std::string& title) {
  SetWindowTextW(hwnd_, wide::FromUtf8(title).c_str());
}

core::Size OverlayWindow::ClientSize() const {
  RECT client{};
  GetClientRect(hwnd_, &client);
  return core::Size{client.right - client.left, client.bottom - client.top};
}

void OverlayWindow::ReportClientSize() {
  if (!OnResize) return;
  const core::Size size = ClientSize();
  Guarded([&] { OnResize(size.width, size.height); });
}

void OverlayWindow::SetClientSize(std::int32_t width, std::int32_t height) {
  // A popup without a frame: the window is its client area.
  SetWindowPos(hwnd_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Without a change of size there is no WM_SIZE; the handlers need the size all the same.
  ReportClientSize();
}

void OverlayWindow::PlaceOnScreen(const core::Rect& area) {
  SetWindowPos(hwnd_, nullptr, area.x, area.y, area.width, area.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void OverlayWindow::ShowOverlay() {
  follower_.Fit();
  // The first frame is drawn before the window appears; WM_PAINT then copies it.
  painter_.Repaint();
  shown_ = true;
  ShowWindow(hwnd_, SW_SHOW);
  SetStayOnTop(stay_on_top_);
  UpdateWindow(hwnd_);
}

void OverlayWindow::SetStayOnTop(bool on_top) {
  stay_on_top_ = on_top;
  SetWindowPos(hwnd_, on_top ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void OverlayWindow::RequestClose() {
  SendMessageW(hwnd_, WM_CLOSE, 0, 0);
}

void OverlayWindow::CancelCapture() {
  router_.CancelCapture();
  if (GetCapture() == hwnd_) ReleaseCapture();
}

core::Point OverlayWindow::ClientOrigin() const {
  POINT origin{0, 0};
  ClientToScreen(hwnd_, &origin);
  return {origin.x, origin.y};
}

void OverlayWindow::Show(const raster::DirtyRows& changed) {
  if (hwnd_ == nullptr || IsWindowVisible(hwnd_) == FALSE) return;
  HDC dc = GetDC(hwnd_);
  if (dc == nullptr) return;
  cycle_.BeginPresent();
  presenter_.Present(dc, changed);
  cycle_.EndPresent();
  ReleaseDC(hwnd_, dc);
}

void OverlayWindow::Paint() {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(hwnd_, &paint);
  const RECT& r = paint.rcPaint;
  presenter_.PresentArea(dc, {r.left, r.top, r.right - r.left, r.bottom - r.top});
  EndPaint(hwnd_, &paint);
  // An expose is served from the frame; only a frame of the wrong size needs a new one.
  if (frame_.Frame().Dimensions() != ClientSize()) RequestRepaint();
}

void OverlayWindow::Post(std::function<void()> run) {
  posted_.push_back(std::move(run));
  PostMessageW(hwnd_, kRunPostedMessage, 0, 0);
}

void OverlayWindow::RunPosted() {
  if (posted_.empty()) return;
  std::function<void()> run = std::move(posted_.front());
  posted_.pop_front();
  run();
}

LRESULT OverlayWindow::CloseQuery() {
  bool can_close = true;
  if (OnCloseQuery) {
    can_close = false;
    Guarded([&] { can_close = OnCloseQuery(); });
  }
  return can_close ? TRUE : FALSE;
}

// Long: one switch over the messages the window handles, each handled in a line or two.
LRESULT OverlayWindow::HandleMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SIZE:
      ReportClientSize();
      RequestRepaint();
      return 0;
    case WM_DISPLAYCHANGE:
    case WM_DPICHANGED:
      // Device pixels throughout: the window covers the work area whatever the DPI.
      if (shown_) follower_.Fit();
      return 0;
    case WM_SETTINGCHANGE:
      if (wparam == SPI_SETWORKAREA && shown_) follower_.Fit();
      return DefWindowProcW(hwnd, message, wparam, lparam);
    case kRunPostedMessage:
      RunPosted();
      return 0;
    case WM_CLOSE:
      // Closing ends the program: the window hides and the loop stops; its owner destroys it.
      if (CloseQuery() != FALSE) {
        ShowWindow(hwnd, SW_HIDE);
        PostQuitMessage(0);
      }
      return 0;
    case WM_QUERYENDSESSION:
      return CloseQuery();
    case WM_CONTEXTMENU: {
      // From the keyboard (lparam -1) there is no point: the key preview has handled the key.
      std::optional<POINT> at;
      if (lparam != -1) at = POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      if (OnContextMenu) OnContextMenu(reinterpret_cast<HWND>(wparam), at);
      return 0;
    }
    case WM_DESTROY:
      if (!owner_destroys_) PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      hwnd_ = nullptr;
      return 0;
    default:
      break;
  }
  if (message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN ||
      message == WM_SYSKEYUP || message == WM_CHAR) {
    if (keys_.Preview(hwnd, message, wparam)) return 0;
    return DefWindowProcW(hwnd, message, wparam, lparam);
  }
  if (message == WM_SETCURSOR && SetPointerShape(wparam, lparam)) return TRUE;
  if ((message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_MOUSELEAVE ||
      message == WM_CAPTURECHANGED) {
    return HandlePointer(message, wparam, lparam);
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace win32
