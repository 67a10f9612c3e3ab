#pragma once

#include "core/geometry.h"

namespace panel {

// The factor the panel is drawn at. Its design stays in 96-dpi pixels; the builder multiplies the
// panel's size, its children's places and sizes, its font and its frames by the factor. The
// panel's place on the window is not scaled: like every position on the overlay, it is in device
// pixels.
class PanelScale {
 public:
  PanelScale() = default;
  // Factors below 1 count as 1.
  explicit PanelScale(double factor);

  [[nodiscard]] double Factor() const { return factor_; }

  // A designed length in device pixels, to the nearest pixel.
  [[nodiscard]] int Length(int design) const;
  // A designed rectangle in device pixels. Its edges are scaled rather than its size, so that
  // controls that touch at 96 dpi still touch and none overlaps another.
  [[nodiscard]] core::Rect ScaledRect(int left, int top, int width, int height) const;

 private:
  double factor_ = 1.0;
};

}  // namespace panel
