#pragma once

#include <cstddef>

#include "core/enum_array.h"

namespace core {

// The three point markers: P0 is O, P1 is A, P2 is B.
enum class MarkerId { P0 = 0, P1 = 1, P2 = 2 };

inline constexpr std::size_t kMarkerCount = 3;
inline constexpr MarkerId kAllMarkers[kMarkerCount] = {MarkerId::P0, MarkerId::P1, MarkerId::P2};

// The two coordinates of a point.
enum class Axis { X = 0, Y = 1 };

inline constexpr std::size_t kAxisCount = 2;
inline constexpr Axis kBothAxes[kAxisCount] = {Axis::X, Axis::Y};

// One coordinate of one marker's point: what a coordinate field shows and sets.
struct MarkerCoordinate {
  MarkerId marker;
  Axis axis;
  friend constexpr bool operator==(const MarkerCoordinate&, const MarkerCoordinate&) = default;
};

template <typename T>
using PerMarker = EnumArray<MarkerId, T, kMarkerCount>;

template <typename T>
using PerAxis = EnumArray<Axis, T, kAxisCount>;

}  // namespace core
