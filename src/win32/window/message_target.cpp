/*
 * Connects windows to C++ objects through the pointer in GWLP_USERDATA. Windows of the registered
 * classes run TargetProc, which stores the pointer when WM_NCCREATE brings it; existing controls
 * have SubclassProc put in place of their own procedure, which is kept as a window property. Both
 * clear the pointer at WM_NCDESTROY. DefaultProc serves both kinds and tells them apart by that
 * property.
 */
#include "win32/window/message_target.h"

namespace win32 {
namespace {

// The standard control's own window procedure, kept as a property of a subclassed window.
constexpr const wchar_t* kOriginalProc = L"VantorOriginalProc";

LRESULT CALLBACK TargetProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  MessageTarget* target = TargetOf(hwnd);
  if (target == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
  // The pointer was read above, so the object still receives this last message although the window
  // no longer refers to it.
  if (message == WM_NCDESTROY) SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
  // The target may end with its window (WM_NCDESTROY): nothing of it is used after this call.
  return target->HandleMessage(hwnd, message, wparam, lparam);
}

LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  MessageTarget* target = TargetOf(hwnd);
  if (target == nullptr) return DefaultProc(hwnd, message, wparam, lparam);
  if (message == WM_NCDESTROY) SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
  return target->HandleMessage(hwnd, message, wparam, lparam);
}

void Register(HINSTANCE instance, const wchar_t* name, HCURSOR cursor, UINT style) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof(existing);
  // A class already registered is left as it is, so a repeated call changes nothing.
  if (GetClassInfoExW(instance, name, &existing) != FALSE) return;
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.style = style;
  window_class.lpfnWndProc = TargetProc;
  window_class.hInstance = instance;
  window_class.hCursor = cursor;
  // No background brush: every window of these classes paints all of its client area itself.
  window_class.hbrBackground = nullptr;
  window_class.lpszClassName = name;
  RegisterClassExW(&window_class);
}

}  // namespace

void RegisterWindowClasses(HINSTANCE instance) {
  HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  Register(instance, kOverlayClass, arrow, 0);
  // Redrawn whole on every resize: the bevels and the centred caption depend on the size.
  Register(instance, kBevelPanelClass, arrow, CS_HREDRAW | CS_VREDRAW);
  Register(instance, kColourSwatchClass, arrow, CS_HREDRAW | CS_VREDRAW);
  Register(instance, kTimerClass, nullptr, 0);
}

HWND CreateTargetWindow(DWORD ex_style, const wchar_t* window_class, const std::wstring& text,
                        DWORD style, const RECT& bounds, HWND parent, HINSTANCE instance,
                        MessageTarget& target) {
  // The target's address comes back as lpCreateParams. Its HandleMessage runs before this call
  // returns, so it must use the handle passed to it and not one it stores from the result.
  return CreateWindowExW(ex_style, window_class, text.c_str(), style, bounds.left, bounds.top,
                         bounds.right - bounds.left, bounds.bottom - bounds.top, parent, nullptr,
                         instance, &target);
}

void Subclass(HWND hwnd, MessageTarget& target) {
  const LONG_PTR original = GetWindowLongPtrW(hwnd, GWLP_WNDPROC);
  // The property and the pointer go in before the procedure is swapped: SubclassProc needs both,
  // and without the property the control would fall back to DefWindowProcW and lose its own
  // behaviour.
  SetPropW(hwnd, kOriginalProc, reinterpret_cast<HANDLE>(original));
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&target));
  SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc));
}

LRESULT DefaultProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* original = reinterpret_cast<WNDPROC>(GetPropW(hwnd, kOriginalProc));
  if (original == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
  // A window's properties must be removed before it is gone. The local copy of the procedure still
  // serves the call below.
  if (message == WM_NCDESTROY) {
    RemovePropW(hwnd, kOriginalProc);
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
  }
  // CallWindowProcW is needed because the stored value may be a special handle and not a plain
  // function address.
  return CallWindowProcW(original, hwnd, message, wparam, lparam);
}

MessageTarget* TargetOf(HWND hwnd) {
  return reinterpret_cast<MessageTarget*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

}  // namespace win32
