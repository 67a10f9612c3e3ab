#pragma once

#include <array>
#include <string>

#include "panel/control_factory.h"
#include "panel/panel_controls.h"
#include "toolkit/label.h"

namespace units {

// Shows the unit of the distance readouts on the panel: a short caption at the right end of each
// distance row (OA, OB, AB), the full field narrowed to make room, and the unit in the six
// distance fields' accessible descriptions. In screen pixels the rows are as designed.
class DistanceUnitView {
 public:
  DistanceUnitView(const panel::PanelControls& controls, panel::ControlFactory& factory);

  // The unit's short name (UTF-8); empty for screen pixels.
  void Show(const std::string& unit);
  [[nodiscard]] const std::string& Unit() const { return unit_; }
  // The caption beside a distance row: 0 OA, 1 OB, 2 AB. Hidden in screen pixels.
  [[nodiscard]] const toolkit::Label& Caption(int row) const { return *captions_[row]; }

 private:
  const panel::PanelControls& controls_;
  std::array<toolkit::Label*, 3> captions_{};
  std::string unit_;
};

}  // namespace units
