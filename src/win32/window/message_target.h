#pragma once

#include <windows.h>

#include <string>

// How the program's C++ objects receive the messages of their native windows: the window classes
// of the program's own take the object from CreateWindowExW's parameter, and standard controls
// (EDIT, STATIC, BUTTON) are subclassed. Either way the object sits in the window's user data.
namespace win32 {

class MessageTarget {
 public:
  virtual ~MessageTarget() = default;
  MessageTarget() = default;
  MessageTarget(const MessageTarget&) = delete;
  MessageTarget& operator=(const MessageTarget&) = delete;

  // Handles one message; what it leaves to the default goes to DefaultProc.
  virtual LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) = 0;
  // A message that Windows sends a control's parent about the control (WM_COMMAND, WM_CTLCOLOR*),
  // handed on to the control's object; false leaves it to the parent.
  virtual bool HandleReflected(UINT /*message*/, WPARAM /*wparam*/, LPARAM /*lparam*/,
                               LRESULT& /*result*/) {
    return false;
  }
};

inline constexpr const wchar_t* kOverlayClass = L"VantorOverlay";
inline constexpr const wchar_t* kBevelPanelClass = L"VantorBevelPanel";
inline constexpr const wchar_t* kColourSwatchClass = L"VantorColourSwatch";
inline constexpr const wchar_t* kTimerClass = L"VantorTimer";

// Registers the program's window classes once per process.
void RegisterWindowClasses(HINSTANCE instance);

// Creates a window of one of the program's classes whose messages go to `target`.
HWND CreateTargetWindow(DWORD ex_style, const wchar_t* window_class, const std::wstring& text,
                        DWORD style, const RECT& bounds, HWND parent, HINSTANCE instance,
                        MessageTarget& target);

// Sends the messages of a standard control to `target` from now on.
void Subclass(HWND hwnd, MessageTarget& target);
// The default handling of a message: the standard control's own procedure for a subclassed
// control, DefWindowProcW otherwise.
LRESULT DefaultProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

// The object behind a window of the program's, or nullptr.
[[nodiscard]] MessageTarget* TargetOf(HWND hwnd);

}  // namespace win32
