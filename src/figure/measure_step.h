#pragma once

#include "core/geometry.h"
#include "units/length_scale.h"
#include "figure/panel_fields.h"

namespace figure {

class MeasureCache;

// What one measure step reads: the markers, and which readouts follow them.
struct MeasureInputs {
  core::Rect markerO{};
  core::Rect markerA{};
  core::Rect markerB{};
  bool unfolded = false;    // the lower half of the panel is shown: the centre readouts are written
  bool measures = false;    // a move is in progress: the measure readouts and hints are written
  units::LengthScale scale;  // the unit the distance readouts are written in
};

// Writes the readouts for the markers' positions: nothing while all three points coincide;
// otherwise the centre readouts when the panel is unfolded, then the measure readouts and the
// markers' hints when asked for. Draws nothing.
void RunMeasureStep(const MeasureInputs& inputs, PanelFields& fields);
// The same with the measures of `measures`, which a paint pass and the readouts of one move share.
void RunMeasureStep(const MeasureInputs& inputs, PanelFields& fields, MeasureCache& measures);

}  // namespace figure
