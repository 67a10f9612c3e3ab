#pragma once

#include <array>
#include <string>

#include <QLabel>

#include "panel/panel_controls.h"

namespace panel {

// Shows the unit of the distance readouts on the panel: a short caption at the right end of each
// distance row (OA, OB, AB), the full field narrowed to make room, and the unit in the six
// distance fields' accessible descriptions. In screen pixels the rows are as designed.
class DistanceUnitView {
 public:
  explicit DistanceUnitView(const PanelControls& controls);

  // The unit's short name (UTF-8); empty for screen pixels.
  void Show(const std::string& unit);
  [[nodiscard]] const std::string& Unit() const { return unit_; }
  // The caption beside a distance row: 0 OA, 1 OB, 2 AB. Hidden in screen pixels.
  [[nodiscard]] const QLabel& Caption(int row) const { return *captions_[row]; }

 private:
  const PanelControls& controls_;
  std::array<QLabel*, 3> captions_{};
  std::string unit_;
};

}  // namespace panel
