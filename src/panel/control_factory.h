#pragma once

#include "panel/panel_design.h"
#include "panel/panel_scale.h"
#include "toolkit/bevel_panel.h"
#include "toolkit/control.h"
#include "toolkit/label.h"
#include "toolkit/overlay_window.h"

namespace panel {

// Makes the panel's controls on a platform's native controls. Each is made from its design row
// with everything the platform decides about it (system colours, font, pointer shape, focus,
// accessible role) and is placed and shown; the controls belong to their parent windows. Places
// and sizes are the design's multiplied by `scale`, but the container's place, a position on the
// window, is in device pixels.
class ControlFactory {
 public:
  virtual ~ControlFactory() = default;

  // The panel's container, a child of the window.
  virtual toolkit::BevelPanel& MakeContainer(const ControlDesign& design,
                                             toolkit::OverlayWindow& window,
                                             const PanelScale& scale) = 0;
  // A child of the container; nullptr for a kind that is not a panel control.
  virtual toolkit::Control* MakeChild(const ControlDesign& design,
                                      toolkit::BevelPanel& container,
                                      const PanelScale& scale) = 0;
  // After every control is made: the tab stops follow one another in ascending tab order.
  virtual void ChainTabStops(std::span<const toolkit::Control* const> in_tab_order) = 0;
  // A caption beside a readout: a label in the readouts' font that takes no mouse events, its text
  // left-aligned and centred vertically, ending in an ellipsis where it does not fit. Hidden.
  virtual toolkit::Label& MakeReadoutCaption(const std::string& name,
                                             toolkit::BevelPanel& container) = 0;
};

}  // namespace panel
