#include "win32/services/win32_dialogs.h"

#include <commdlg.h>

#include "i18n/translate.h"
#include "win32/services/message_box.h"
#include "win32/services/translated_failure.h"
#include "win32/text.h"

namespace win32 {
namespace {

// Posted by the colour dialog's hook to itself, to place the dialog once it has set itself up.
constexpr UINT kPlaceColourDialog = WM_APP + 1;

// The colour dialog's hook: places the dialog centred across the area, its top at a third of the
// height left free, as the system places its common dialogs. Everything else is the dialog's own.
UINT_PTR CALLBACK ColourDialogHook(HWND dialog, UINT message, WPARAM, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    const auto* choose = reinterpret_cast<const CHOOSECOLORW*>(lparam);
    SetWindowLongPtrW(dialog, DWLP_USER, static_cast<LONG_PTR>(choose->lCustData));
    PostMessageW(dialog, kPlaceColourDialog, 0, 0);
  } else if (message == kPlaceColourDialog) {
    const auto* area = reinterpret_cast<const core::Rect*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (area != nullptr) PlaceDialog(dialog, *area, 1.0 / 3.0);
  }
  return 0;
}

}  // namespace

HWND Win32Dialogs::Owner() const {
  return owner_ != nullptr ? owner_ : GetActiveWindow();
}

core::Rect Win32Dialogs::Area() const {
  return monitor_ != nullptr ? monitor_->WorkArea() : core::Rect{};
}

bool Win32Dialogs::ConfirmClose() {
  const TopmostYield yield;
  MessageBoxLook look;
  look.style = MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON1;
  look.cancel_text = ToUtf16(i18n::Translate("Dialogs", "キャンセル"));
  return ShowMessageBox(Owner(), i18n::Translate("Dialogs", "確認"), "Close?", look, Area()) ==
         IDOK;
}

void Win32Dialogs::ShowMessage(const std::string& caption, const std::string& text) {
  const TopmostYield yield;
  ShowMessageBox(Owner(), caption, text, MessageBoxLook{}, Area());
}

void Win32Dialogs::ShowError(const std::string& caption, const std::string& text) {
  const TopmostYield yield;
  MessageBoxLook look;
  look.style = MB_OK | MB_ICONERROR;
  ShowMessageBox(Owner(), caption, TranslatedFailure(text), look, Area());
}

// The colour is preselected (CC_RGBINIT) and the dialog opens in its basic form; the user may
// expand it to define custom colours.
std::optional<core::Colour> Win32Dialogs::ChooseColour(core::Colour initial) {
  const TopmostYield yield;
  const core::Rect area = Area();
  CHOOSECOLORW choose{};
  choose.lStructSize = sizeof(choose);
  choose.hwndOwner = Owner();
  choose.rgbResult = static_cast<COLORREF>(initial & 0xFFFFFF);
  choose.lpCustColors = custom_colours_.data();
  choose.Flags = CC_RGBINIT | CC_ENABLEHOOK;
  choose.lCustData = reinterpret_cast<LPARAM>(&area);
  choose.lpfnHook = ColourDialogHook;
  if (!ChooseColorW(&choose)) return std::nullopt;
  return static_cast<core::Colour>(choose.rgbResult & 0xFFFFFF);
}

}  // namespace win32
