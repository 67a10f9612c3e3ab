/*
 * Turns text typed into one of the coordinate edits into a move of the matching marker. zaChange
 * finds the marker and axis by the sender's name in kFields, reads the text as the centre's
 * coordinate, and subtracts half the marker's side to get the Left or Top edge to set.
 */
#include "interaction/coordinate_entry.h"

#include <cstdint>
#include <optional>
#include <string>

#include "core/geometry.h"
#include "core/text.h"
#include "interaction/marker_moves.h"

namespace interaction {
namespace {

// Text that is not an integer, the empty text included, places the centre at 10.
constexpr std::int32_t kDefaultCoordinate = 10;
// The centre lies this far from Left and Top.
constexpr std::int32_t kHalfMarkerSide = core::kMarkerSide / 2;

enum class Axis { X, Y };

struct CoordinateField {
  const char* name;
  MarkerId marker;
  Axis axis;
};

constexpr CoordinateField kFields[] = {
    {"zah0x", MarkerId::P0, Axis::X}, {"zah0y", MarkerId::P0, Axis::Y},
    {"zah1x", MarkerId::P1, Axis::X}, {"zah1y", MarkerId::P1, Axis::Y},
    {"zah2x", MarkerId::P2, Axis::X}, {"zah2y", MarkerId::P2, Axis::Y},
};

std::optional<CoordinateField> FieldNamed(const std::string& name) {
  for (const CoordinateField& field : kFields) {
    if (name == field.name) return field;
  }
  return std::nullopt;
}

}  // namespace

void zaChange(const InteractionState& state, Host& host, const toolkit::Component& sender,
              std::string_view text) {
  // Changes that arrive while Moving is set neither move a marker nor repaint.
  if (state.Moving || sender.Kind() != toolkit::ComponentKind::Edit) return;
  if (const std::optional<CoordinateField> field = FieldNamed(sender.Name())) {
    // Widened before subtracting, because a text that reads as INT32_MIN would overflow in 32
    // bits.
    const std::int64_t edge =
        std::int64_t{core::TextToInteger(text, kDefaultCoordinate)} - kHalfMarkerSide;
    if (field->axis == Axis::X) {
      SetMarkerLeftSaturated(host, field->marker, edge);
    } else {
      SetMarkerTopSaturated(host, field->marker, edge);
    }
  }
  // Also reached for an edit that kFields does not list.
  host.RepaintOverlay();
}

}  // namespace interaction
