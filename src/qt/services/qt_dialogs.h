#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "platform/monitor.h"

namespace qt {

// The dialogs as Qt message boxes and the Qt colour dialog, placed on the monitor the overlay
// covers (the primary screen's work area until one is given). Before
// each one opens and after it closes, the hooks run: the program uses them to take the overlay
// out of the topmost band so that the dialog shows above it, and to put it back.
class QtDialogs final : public platform::Dialogs {
 public:
  void SetHooks(std::function<void()> before_dialog, std::function<void()> after_dialog);
  // The monitor the dialogs show on. Not owned.
  void SetMonitor(const platform::Monitor* monitor) { monitor_ = monitor; }

  [[nodiscard]] bool ConfirmClose() override;
  void ShowMessage(const std::string& caption, const std::string& text) override;
  void ShowError(const std::string& caption, const std::string& text) override;
  [[nodiscard]] std::optional<core::Colour> ChooseColour(core::Colour initial) override;

 private:
  // Runs `dialog` between the hooks; the after hook runs even when the dialog throws.
  template <typename Dialog>
  auto AroundDialog(Dialog&& dialog);

  std::function<void()> before_dialog_;
  std::function<void()> after_dialog_;
  const platform::Monitor* monitor_ = nullptr;
};

}  // namespace qt
