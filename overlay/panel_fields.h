#pragma once

#include <cstddef>
#include <string>

#include "core/marker_id.h"

namespace overlay {

// The panel's readouts that the paint pass writes besides the coordinate fields: each measure as
// a whole number and in full, and both coordinates of every triangle centre.
enum class Readout {
  WholeAngle,
  Angle,
  WholeComplement,
  Complement,
  WholeDistanceOA,
  DistanceOA,
  WholeDistanceOB,
  DistanceOB,
  WholeDistanceAB,
  DistanceAB,
  CentroidX,
  CentroidY,
  IncentreX,
  IncentreY,
  CircumcentreX,
  CircumcentreY,
  OrthocentreX,
  OrthocentreY,
  ExcentreAX,  // the excentres lettered A, B, C: opposite O, A and B
  ExcentreAY,
  ExcentreBX,
  ExcentreBY,
  ExcentreCX,
  ExcentreCY,
};

inline constexpr std::size_t kReadoutCount = 24;

// The panel's text fields and the markers' hints, as the paint pass sees them.
class PanelFields {
 public:
  virtual ~PanelFields() = default;

  [[nodiscard]] virtual std::string Text(Readout readout) const = 0;
  virtual void SetText(Readout readout, const std::string& text) = 0;
  // The fields that show a marker's point and move it when typed into.
  [[nodiscard]] virtual std::string CoordinateText(core::MarkerCoordinate field) const = 0;
  virtual void SetCoordinateText(core::MarkerCoordinate field, const std::string& text) = 0;
  virtual void SetHint(core::MarkerId marker, const std::string& text) = 0;
};

}  // namespace overlay
