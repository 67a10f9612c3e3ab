/*
 * Shows the panel's items as a popup menu and hands the chosen command to a callback. A request
 * with a screen point and a menu key both end in Open, which builds a NativeMenu, waits for the
 * choice and maps the returned id back to a command. Ids are positions in a list filled during
 * building, so they mean something only to the NativeMenu that gave them.
 */
#include "win32/window/panel_menu_host.h"

#include <utility>

#include "win32/controls/bevel_panel.h"
#include "win32/window/overlay_window.h"
#include "win32/window/wide_text.h"

namespace win32 {
namespace {

// The item's text as a menu shows it: '&' would mark a mnemonic, and the shortcut follows a tab.
std::wstring MenuText(const panel::MenuItem& item) {
  std::wstring text;
  for (wchar_t c : wide::FromUtf8(item.text)) {
    // "A&B" becomes "A&&B", which the menu draws with a single ampersand.
    if (c == L'&') text += L'&';
    text += c;
  }
  if (item.shortcut != toolkit::KeyCode::Other) {
    text += L"\tCtrl+Shift+";
    text += static_cast<wchar_t>(item.shortcut);
  }
  return text;
}

}  // namespace

NativeMenu::NativeMenu(const std::vector<panel::MenuItem>& items) : menu_(CreatePopupMenu()) {
  Append(menu_, items);
}

NativeMenu::~NativeMenu() {
  if (menu_ != nullptr) DestroyMenu(menu_);
}

std::optional<panel::MenuCommand> NativeMenu::CommandOf(UINT id) const {
  // TrackPopupMenuEx returns 0 when nothing was chosen, which is why ids start at 1.
  if (id == 0 || id > commands_.size()) return std::nullopt;
  return commands_[id - 1];
}

void NativeMenu::Append(HMENU menu, const std::vector<panel::MenuItem>& items) {
  for (const panel::MenuItem& item : items) {
    if (item.kind == panel::MenuItem::Kind::Separator) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    std::wstring text = MenuText(item);
    if (item.kind == panel::MenuItem::Kind::Submenu) {
      HMENU submenu = CreatePopupMenu();
      // The recursion fills the same command list, so ids stay unique across levels: an item, a
      // submenu of two and another item get 1, 2, 3 and 4. Once attached, the submenu is destroyed
      // along with its parent.
      Append(submenu, item.items);
      AppendMenuW(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(submenu), text.c_str());
      continue;
    }
    commands_.push_back(item.command);
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_ID | MIIM_STRING | MIIM_FTYPE | MIIM_STATE;
    info.fType = MFT_STRING | (item.exclusive ? MFT_RADIOCHECK : 0u);
    info.fState =
        (item.checked ? MFS_CHECKED : MFS_UNCHECKED) | (item.enabled ? MFS_ENABLED : MFS_DISABLED);
    // The command was pushed just before, so the new size is its index plus one, as CommandOf
    // expects.
    info.wID = static_cast<UINT>(commands_.size());
    info.dwTypeData = text.data();
    InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &info);
  }
}

PanelMenuHost::PanelMenuHost(OverlayWindow& window, BevelPanel& panel, StateSource state,
                             CommandRunner run)
    : window_(window), panel_(panel), state_(std::move(state)), run_(std::move(run)) {
  panel_.OnContextMenu = [this](HWND /*source*/, std::optional<POINT> screen) {
    // Without a point nothing opens, yet the request counts as taken; the keyboard has its own way
    // in through OpenFromKey.
    if (screen) Open(*screen);
    return true;
  };
}

PanelMenuHost::~PanelMenuHost() {
  // The handler captures this object, so it must not outlive it.
  panel_.OnContextMenu = nullptr;
}

NativeMenu PanelMenuHost::Build() const {
  // Built afresh each time, so that it shows the current state and language.
  return NativeMenu(panel::PanelMenuItems(state_()));
}

bool PanelMenuHost::FocusInTextField() const {
  HWND focus = GetFocus();
  // A longer class name is cut to 15 characters and so still cannot equal "Edit".
  wchar_t name[16] = {};
  return focus != nullptr && GetClassNameW(focus, name, 16) > 0 &&
         CompareStringOrdinal(name, -1, L"Edit", -1, TRUE) == CSTR_EQUAL;
}

bool PanelMenuHost::OpenFromKey(toolkit::KeyCode key, bool shift_down) {
  const bool menu_key =
      key == toolkit::KeyCode::Menu || (key == toolkit::KeyCode::F10 && shift_down);
  if (!menu_key || FocusInTextField()) return false;
  HWND focus = GetFocus();
  // The menu opens over the focused control if it lies inside the panel, otherwise over the panel
  // itself.
  HWND anchor = focus != nullptr && IsChild(panel_.Handle(), focus) ? focus : panel_.Handle();
  RECT rect{};
  GetClientRect(anchor, &rect);
  POINT centre{rect.right / 2, rect.bottom / 2};
  ClientToScreen(anchor, &centre);
  Open(centre);
  return true;
}

void PanelMenuHost::Open(POINT screen) {
  const NativeMenu menu = Build();
  HWND owner = window_.Handle();
  // A popup menu closes on a click elsewhere only when its owner is the foreground window.
  SetForegroundWindow(owner);
  const UINT id = static_cast<UINT>(TrackPopupMenuEx(menu.Handle(),
                                                     TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                                     screen.x, screen.y, owner, nullptr));
  // An empty message makes the owner's thread handle its queue after the menu closes; without it
  // the next menu could vanish as soon as it opens.
  PostMessageW(owner, WM_NULL, 0, 0);
  const std::optional<panel::MenuCommand> command = menu.CommandOf(id);
  if (command && run_) run_(*command);
}

}  // namespace win32
