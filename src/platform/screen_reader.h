#pragma once

#include <vector>

#include "core/colour.h"
#include "core/geometry.h"

namespace platform {

// Reads what the screen shows: the windows beneath the overlay and the overlay's own figures.
class ScreenReader {
 public:
  // Why the screen cannot be read, if it cannot.
  enum class Refusal { None, NoScreen, Wayland, ServerRefused };

  virtual ~ScreenReader() = default;
  [[nodiscard]] virtual Refusal Availability() const = 0;
  // The pixels of `area` (screen pixels of the X screen), row by row; pixels off the screen read
  // as black. False, leaving `colours` as it was, when the screen cannot be read.
  virtual bool Read(const core::Rect& area, std::vector<core::Colour>& colours) = 0;
  // Asks for the pixels of `area` without waiting, so that the next Read of the same area finds
  // them already on their way; Read waits for them only then. A reader that cannot ask ahead
  // ignores it.
  virtual void Prefetch(const core::Rect& area) { static_cast<void>(area); }
};

}  // namespace platform
