#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "platform/monitor.h"

namespace win32 {

// The dialogs as Windows message boxes and the system's colour dialog, placed on the monitor the
// overlay covers (the system's own place until one is given). While one is open, the thread's
// topmost windows, the overlay among them, stay in the normal band so that it shows above them.
class Win32Dialogs final : public platform::Dialogs {
 public:
  // The window the dialogs belong to, which they disable while open; the thread's active window
  // when none is set. Not owned.
  void SetOwner(HWND owner) { owner_ = owner; }
  // The monitor the dialogs show on. Not owned.
  void SetMonitor(const platform::Monitor* monitor) { monitor_ = monitor; }

  [[nodiscard]] bool ConfirmClose() override;
  void ShowMessage(const std::string& caption, const std::string& text) override;
  void ShowError(const std::string& caption, const std::string& text) override;
  [[nodiscard]] std::optional<core::Colour> ChooseColour(core::Colour initial) override;

 private:
  [[nodiscard]] HWND Owner() const;
  [[nodiscard]] core::Rect Area() const;

  HWND owner_ = nullptr;
  const platform::Monitor* monitor_ = nullptr;
  // The colour dialog's sixteen custom colours, kept for the run; white until the user sets them.
  std::array<COLORREF, 16> custom_colours_ = [] {
    std::array<COLORREF, 16> colours{};
    colours.fill(RGB(255, 255, 255));
    return colours;
  }();
};

}  // namespace win32
