#include "win32/services/message_box.h"

#include "win32/text.h"

namespace win32 {
namespace {

// What the hook does to the box it sees activated; one box at a time on the program's one thread.
struct PendingBox {
  const MessageBoxLook* look = nullptr;
  core::Rect area;
  HHOOK hook = nullptr;
};
PendingBox* pending = nullptr;

// Sets the button texts and the place of the message box when it is first activated, before it
// is drawn, then lets the hook go.
LRESULT CALLBACK ActivateHook(int code, WPARAM wparam, LPARAM lparam) {
  PendingBox* box = pending;
  if (box == nullptr) return CallNextHookEx(nullptr, code, wparam, lparam);
  const LRESULT next = CallNextHookEx(box->hook, code, wparam, lparam);
  if (code == HCBT_ACTIVATE) {
    const auto dialog = reinterpret_cast<HWND>(wparam);
    if (!box->look->ok_text.empty()) SetDlgItemTextW(dialog, IDOK, box->look->ok_text.c_str());
    if (!box->look->cancel_text.empty()) {
      SetDlgItemTextW(dialog, IDCANCEL, box->look->cancel_text.c_str());
    }
    PlaceDialog(dialog, box->area, 0.5);
    UnhookWindowsHookEx(box->hook);
    pending = nullptr;
  }
  return next;
}

// The program's texts break lines with LF then CR; the box's text is given CR then LF.
[[nodiscard]] std::wstring BoxText(const std::string& text) {
  std::wstring wide = ToUtf16(text);
  for (std::size_t at = wide.find(L"\n\r"); at != std::wstring::npos; at = wide.find(L"\n\r", at)) {
    wide.replace(at, 2, L"\r\n");
    at += 2;
  }
  return wide;
}

BOOL CALLBACK LowerTopmost(HWND window, LPARAM data) {
  const LONG_PTR ex_style = GetWindowLongPtrW(window, GWL_EXSTYLE);
  if (IsWindowVisible(window) && (ex_style & WS_EX_TOPMOST) != 0) {
    reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
  }
  return TRUE;
}

constexpr UINT kKeepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;

}  // namespace

int ShowMessageBox(HWND owner, const std::string& caption, const std::string& text,
                   const MessageBoxLook& look, const core::Rect& area) {
  PendingBox box{&look, area, nullptr};
  box.hook = SetWindowsHookExW(WH_CBT, ActivateHook, nullptr, GetCurrentThreadId());
  if (box.hook != nullptr) pending = &box;
  const std::wstring wide_caption = ToUtf16(caption);
  const int answer = MessageBoxW(owner, BoxText(text).c_str(), wide_caption.c_str(), look.style);
  if (pending == &box) {
    UnhookWindowsHookEx(box.hook);
    pending = nullptr;
  }
  return answer;
}

TopmostYield::TopmostYield() {
  EnumThreadWindows(GetCurrentThreadId(), LowerTopmost, reinterpret_cast<LPARAM>(&lowered_));
  for (HWND window : lowered_) SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, kKeepPlace);
}

TopmostYield::~TopmostYield() {
  for (HWND window : lowered_) {
    if (IsWindow(window)) SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, kKeepPlace);
  }
}

void PlaceDialog(HWND dialog, const core::Rect& area, double top_share) {
  RECT frame{};
  if (area.width <= 0 || area.height <= 0 || !GetWindowRect(dialog, &frame)) return;
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const int left = area.x + (area.width - width) / 2;
  const int top = area.y + static_cast<int>((area.height - height) * top_share);
  SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace win32
