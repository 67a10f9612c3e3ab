/*
 * Makes the container and its children from their design rows, then runs the two steps that need
 * the complete set, the tab chain and the accessible texts.
 */
#include "panel/panel_builder.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "panel/accessible_names.h"
#include "panel/panel_design.h"

namespace panel {

PanelControls BuildPanel(ControlFactory& factory, toolkit::OverlayWindow& window,
                         const PanelScale& scale) {
  PanelControls controls;
  controls.SetScale(scale);
  const ControlDesign& container_design = ContainerDesign();
  toolkit::BevelPanel& container = factory.MakeContainer(container_design, window, scale);
  controls.Add(container_design, container);

  std::vector<std::pair<int, const toolkit::Control*>> tab_stops;
  for (const ControlDesign& design : ContainerChildren()) {
    toolkit::Control* control = factory.MakeChild(design, container, scale);
    // A row the factory makes nothing for is left out of both the record and the tab chain.
    if (control == nullptr) continue;
    controls.Add(design, *control);
    if (design.tab_stop) tab_stops.emplace_back(design.tab_order, control);
  }
  // Rows arrive in stacking order, where the Angle edit (tab order 1) precedes WholeAngle (0), so
  // they are sorted here; equal numbers would keep their row order.
  std::ranges::stable_sort(tab_stops, {}, &std::pair<int, const toolkit::Control*>::first);
  std::vector<const toolkit::Control*> in_tab_order;
  for (const auto& stop : tab_stops) in_tab_order.push_back(stop.second);
  factory.ChainTabStops(in_tab_order);
  ApplyAccessibleTexts(controls);
  return controls;
}

}  // namespace panel
