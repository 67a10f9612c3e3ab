// The screen as it was when taken, and whether any pixel inside an area now differs from it. A
// check reads every row_step-th row of the area, each check the rows just below the last one's, so
// a large change shows at the first check and a change of a single pixel within row_step checks.
// The rows of one check go to the X server in one batch: one round trip per check.
#pragma once

#include <xcb/xcb.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "window_watch.h"

namespace probe {

class ScreenSamples {
 public:
  // Opens its own connection to the display named by DISPLAY and takes the rows.
  explicit ScreenSamples(int row_step);
  ~ScreenSamples();
  ScreenSamples(const ScreenSamples&) = delete;
  ScreenSamples& operator=(const ScreenSamples&) = delete;

  [[nodiscard]] bool Connected() const { return connection_ != nullptr; }
  // Whether a sampled pixel inside area (root coordinates) differs from when the rows were taken.
  bool Changed(Rect area);

 private:
  bool SameColours(const std::uint8_t* now, const std::uint8_t* before, std::size_t length) const;

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  int width_ = 0;
  int height_ = 0;
  int row_step_;
  int phase_ = 0;  // the rows of the last check: y % row_step_ == phase_
  int bytes_per_pixel_ = 0;
  std::uint32_t colour_bits_ = ~0U;
  bool compare_words_ = false;  // 32-bit pixels in the host's byte order: compare colour bits only
  std::vector<std::vector<std::uint8_t>> rows_;  // by y
};

}  // namespace probe
