#pragma once

#include <cstddef>

namespace core {

// The panel's readouts besides the markers' coordinate fields: each measure as a whole number and
// in full, and both coordinates of every triangle centre. The measure step writes them and the
// panel shows them; both name them by these ids.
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

}  // namespace core
