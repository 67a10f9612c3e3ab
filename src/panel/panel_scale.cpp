/*
 * Scales design pixels to device pixels, with a factor held at 1 or more.
 */
#include "panel/panel_scale.h"

#include <algorithm>

#include "toolkit/scale.h"

namespace panel {

PanelScale::PanelScale(double factor) : factor_(std::max(factor, 1.0)) {}

int PanelScale::Length(int design) const {
  return toolkit::ScaledLength(design, factor_);
}

core::Rect PanelScale::ScaledRect(int left, int top, int width, int height) const {
  const int scaled_left = Length(left);
  const int scaled_top = Length(top);
  // At factor 1.2, left 2 and width 2 give edges 2 and 5, so width 3.
  return {scaled_left, scaled_top, Length(left + width) - scaled_left,
          Length(top + height) - scaled_top};
}

}  // namespace panel
