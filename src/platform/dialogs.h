#pragma once

#include <optional>
#include <string>

#include "core/colour.h"

namespace platform {

// The program's modal dialogs. Each blocks input to the overlay until it is closed.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // Caption "確認", question icon, "Close?", buttons "OK" (default, Enter) and "キャンセル" (Esc,
  // close box). True only when "OK" was chosen.
  [[nodiscard]] virtual bool ConfirmClose() = 0;
  // A plain message without icon, with one "OK" button (default, Esc), centred on the screen.
  virtual void ShowMessage(const std::string& caption, const std::string& text) = 0;
  // An error message with the stop icon and one "OK" button.
  virtual void ShowError(const std::string& caption, const std::string& text) = 0;
  // The colour dialog opened on `initial`; the chosen colour, or nothing when cancelled.
  [[nodiscard]] virtual std::optional<core::Colour> ChooseColour(core::Colour initial) = 0;
};

}  // namespace platform
