#pragma once

#include <cstddef>
#include <string>

#include "core/marker_id.h"
#include "core/readout_id.h"

namespace figure {

// The panel's text fields and the markers' hints, as the paint pass sees them.
class PanelFields {
 public:
  virtual ~PanelFields() = default;

  [[nodiscard]] virtual std::string Text(core::Readout readout) const = 0;
  virtual void SetText(core::Readout readout, const std::string& text) = 0;
  // The fields that show a marker's point and move it when typed into.
  [[nodiscard]] virtual std::string CoordinateText(core::MarkerCoordinate field) const = 0;
  virtual void SetCoordinateText(core::MarkerCoordinate field, const std::string& text) = 0;
  virtual void SetHint(core::MarkerId marker, const std::string& text) = 0;
};

}  // namespace figure
