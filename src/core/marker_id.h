#pragma once

#include <cstddef>

#include "core/enum_array.h"

namespace core {

// The three point markers: O is O, A is A, B is B.
enum class MarkerId { O = 0, A = 1, B = 2 };

inline constexpr std::size_t kMarkerCount = 3;
inline constexpr MarkerId kAllMarkers[kMarkerCount] = {MarkerId::O, MarkerId::A, MarkerId::B};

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
