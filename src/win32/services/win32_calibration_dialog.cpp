/*
 * Asks for a known length and its unit in a modal dialog and turns the answer into a length scale.
 * Ask keeps a Session on its stack and passes its address to DialogProc, which stores it in the
 * dialog window. OK runs Accept, which checks both fields and sets the scale in the Session before
 * the dialog closes. Ask reads the Session only after the modal call has returned.
 */
#include "win32/services/win32_calibration_dialog.h"

#include <string>

#include "core/text.h"
#include "i18n/translate.h"
#include "units/length_scale.h"
#include "win32/services/dialog_template.h"
#include "win32/text.h"

namespace win32 {
namespace {

// These ids must stay clear of IDOK (1) and IDCANCEL (2), since DialogProc tells the buttons apart
// by id alone.
enum : WORD { kIntro = 100, kLength = 101, kLengthError = 102, kUnit = 103, kUnitError = 104 };

[[nodiscard]] std::wstring Tr(const char* text) {
  return ToUtf16(i18n::Translate("CalibrationDialog", text));
}

// What the dialog procedure works on.
struct Session {
  // The measured length in pixels that the typed length is set against.
  double oa_pixels = 0;
  std::optional<units::LengthScale> scale;
};

// The number is put in after translation, so a translation may place %1 wherever its grammar needs
// it; a text without %1 is shown unchanged.
[[nodiscard]] std::wstring IntroText(double oa_pixels) {
  std::wstring intro = Tr("OAの実際の長さ（OAは %1 ピクセル）");
  const std::size_t at = intro.find(L"%1");
  if (at != std::wstring::npos) intro.replace(at, 2, ToUtf16(core::RealToText(oa_pixels)));
  return intro;
}

// The design: the question, the two fields with their labels and error lines, OK and Cancel.
[[nodiscard]] DialogTemplate Design(double oa_pixels) {
  using Kind = DialogTemplate::Kind;
  DialogTemplate design(DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                        Tr("既知の長さで校正"), 220, 116);
  design.Add(Kind::Static, SS_LEFT, 7, 7, 206, 10, kIntro, IntroText(oa_pixels));
  // The two labels are never looked up again, so they share the id 0xFFFF.
  design.Add(Kind::Static, SS_LEFT, 7, 24, 40, 10, 0xFFFF, Tr("長さ:"));
  design.Add(Kind::Edit, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 50, 22, 163, 12, kLength, L"");
  // The error line begins 3 units below its field, which ends at 22 + 12 = 34; the unit's pair
  // keeps the same gap.
  design.Add(Kind::Static, SS_LEFT, 50, 37, 163, 18, kLengthError, L"");
  design.Add(Kind::Static, SS_LEFT, 7, 59, 40, 10, 0xFFFF, Tr("単位:"));
  design.Add(Kind::Edit, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 50, 57, 163, 12, kUnit, L"mm");
  design.Add(Kind::Static, SS_LEFT, 50, 72, 163, 18, kUnitError, L"");
  design.Add(Kind::Button, BS_DEFPUSHBUTTON | WS_TABSTOP, 106, 95, 50, 14, IDOK, L"OK");
  design.Add(Kind::Button, BS_PUSHBUTTON | WS_TABSTOP, 163, 95, 50, 14, IDCANCEL, Tr("キャンセル"));
  return design;
}

[[nodiscard]] std::wstring FieldText(HWND dialog, int id) {
  HWND field = GetDlgItem(dialog, id);
  // The reported length leaves out the terminating NUL, hence the extra unit. For "12.5" the
  // buffer holds 5 units, 4 are copied, and the resize drops the rest.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(field)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(field, text.data(), static_cast<int>(text.size()))));
  return text;
}

// WM_NEXTDLGCTL rather than SetFocus lets the dialog manager keep its default button in step; TRUE
// says that the first parameter is a window handle.
void FocusField(HWND dialog, int id) {
  SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, id)), TRUE);
}

// Checks both fields as OK is chosen: each error line shows its message or nothing. True when
// the dialog may close, with the scale set.
bool Accept(HWND dialog, Session& session) {
  // Read once for each OK, so that the parser and the example in the error text use the same
  // symbol; with a comma the example reads "(12,5)".
  const std::string separator = core::DecimalSeparatorText();
  const std::optional<double> length =
      units::ParsePositiveAmount(ToUtf8(Trimmed(FieldText(dialog, kLength))), separator);
  const std::string unit = ToUtf8(FieldText(dialog, kUnit));
  const bool unit_valid = units::IsValidUnitName(unit);
  const std::wstring length_error =
      length ? L"" : Tr("0より大きい数を入力してください") + L" (12" + ToUtf16(separator) + L"5)";
  const std::wstring unit_error =
      unit_valid ? L"" : Tr("単位名は空白を含まない1～8文字にしてください");
  // Both lines are written before either early return, so two mistakes show together and a
  // corrected field loses its old message.
  SetDlgItemTextW(dialog, kLengthError, length_error.c_str());
  SetDlgItemTextW(dialog, kUnitError, unit_error.c_str());
  // With both fields wrong, the length gets the focus, being the upper one.
  if (!length) {
    FocusField(dialog, kLength);
    return false;
  }
  if (!unit_valid) {
    FocusField(dialog, kUnit);
    return false;
  }
  // Reached only when both checks pass, so a refused OK leaves the scale unset.
  session.scale = units::UniformScale(unit, *length, session.oa_pixels);
  return true;
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      // The Session's address arrives as the creation parameter and is kept here for WM_COMMAND to
      // read back.
      SetWindowLongPtrW(dialog, DWLP_USER, lparam);
      // This limits typing only; a name under 64 units can still be too long and is left to
      // Accept.
      SendDlgItemMessageW(dialog, kUnit, EM_SETLIMITTEXT, 64, 0);
      FocusField(dialog, kLength);
      return FALSE;  // the focus is set
    case WM_CTLCOLORSTATIC: {
      const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lparam));
      // Other static controls keep their default colours.
      if (id != kLengthError && id != kUnitError) return FALSE;
      const auto dc = reinterpret_cast<HDC>(wparam);
      SetTextColor(dc, RGB(0xC0, 0x00, 0x00));
      SetBkMode(dc, TRANSPARENT);
      // The dialog manager paints the background with the returned brush. It is a system brush,
      // which must not be deleted.
      return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_COMMAND: {
      auto* session = reinterpret_cast<Session*>(GetWindowLongPtrW(dialog, DWLP_USER));
      if (LOWORD(wparam) == IDOK && Accept(dialog, *session)) EndDialog(dialog, IDOK);
      // Esc and the close box arrive as IDCANCEL too, so they end here as well.
      if (LOWORD(wparam) == IDCANCEL) EndDialog(dialog, IDCANCEL);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

}  // namespace

std::optional<units::LengthScale> Win32CalibrationDialog::Ask(double side_pixels) {
  Session session{side_pixels, std::nullopt};
  const DialogTemplate design = Design(side_pixels);
  HWND owner = owner_ != nullptr ? owner_ : GetActiveWindow();
  const INT_PTR answer = DialogBoxIndirectParamW(instance_, design.Get(), owner, DialogProc,
                                                 reinterpret_cast<LPARAM>(&session));
  // Covers Cancel as well as a dialog that could not be created, for which the call returns 0 or
  // -1.
  if (answer != IDOK) return std::nullopt;
  return session.scale;
}

}  // namespace win32
