#pragma once

#include <memory>
#include <string>

#include "loupe/loupe_layout.h"
#include "platform/screen_reader.h"
#include "toolkit/timer.h"
#include "toolkit/overlay_window.h"
#include "toolkit/paint_box.h"

namespace loupe {

// The loupe: while a marker moves and for a while after, a square beside it shows the screen
// pixels around the marker's centre magnified, drawn into the overlay's frame as a box of its own
// above the markers. Off at start.
class Loupe {
 public:
  // How long the loupe stays after the marker's last move.
  static constexpr int kLingerMs = 1500;
  // How long after a move the screen is read again, so that the loupe shows the frame that
  // move drew rather than the one before it.
  static constexpr int kSettleMs = 120;

  // `reader` may be null: the screen cannot be read. `block` is the size of a magnified pixel.
  // The two timers are the loupe's own: one hides it, one reads the screen again.
  Loupe(toolkit::OverlayWindow& window, platform::ScreenReader* reader, std::int32_t block,
        std::unique_ptr<toolkit::Timer> linger, std::unique_ptr<toolkit::Timer> settle);
  ~Loupe();
  Loupe(const Loupe&) = delete;
  Loupe& operator=(const Loupe&) = delete;

  [[nodiscard]] bool On() const { return on_; }
  // Turns it on or off; off hides it at once. False, changing nothing, where the screen cannot be
  // read.
  bool SetOn(bool on);
  // Empty where the screen can be read; otherwise why it cannot, in the program's language.
  [[nodiscard]] std::string Missing() const;

  // Called before the frame of a move is drawn: places the loupe beside the marker whose square
  // is `marker` within the window's `client` area, reads the pixels it shows (`origin` is the
  // client area's top-left corner on the screen) and keeps it on show for kLingerMs.
  void Follow(const core::Rect& marker, const core::Rect& client, core::Point origin);

  [[nodiscard]] bool Showing() const { return box_.Width > 0; }
  [[nodiscard]] const LoupeLayout& Layout() const { return layout_; }
  [[nodiscard]] const toolkit::PaintBox& Box() const { return box_; }
  // Hides it now, as the linger timer does; for tests.
  void Hide();
  // Reads the screen again now, as the settle timer does; for tests.
  void Settle();

 private:
  [[nodiscard]] core::Rect SourceOnScreen() const;
  bool ReadSource();

  toolkit::OverlayWindow& window_;
  platform::ScreenReader* reader_;
  std::int32_t block_;
  toolkit::PaintBox box_{"Loupe"};
  LoupeLayout layout_;
  LoupePixels pixels_;
  core::Point origin_;
  std::unique_ptr<toolkit::Timer> linger_;
  std::unique_ptr<toolkit::Timer> settle_;
  bool on_ = false;
  // Whether `pixels_` hold the source of the latest Follow.
  bool read_ = true;
};

}  // namespace loupe
