#include "interaction/coordinate_entry.h"

#include <cstdint>
#include <optional>

#include "core/geometry.h"
#include "core/text.h"
#include "interaction/marker_moves.h"

namespace interaction {
namespace {

// Text that is not an integer, the empty text included, places the centre at 10.
constexpr std::int32_t kDefaultCoordinate = 10;
// The centre lies this far from Left and Top.
constexpr std::int32_t kHalfMarkerSide = core::kMarkerSide / 2;

}  // namespace

void MoveToTypedCoordinate(const InteractionState& state, Host& host,
                           const toolkit::Component& sender, std::string_view text) {
  if (state.Moving || sender.Kind() != toolkit::ComponentKind::Edit) return;
  if (const std::optional<core::MarkerCoordinate> field =
          host.Senders().CoordinateFieldOf(sender)) {
    const std::int64_t edge =
        std::int64_t{core::TextToInteger(text, kDefaultCoordinate)} - kHalfMarkerSide;
    if (field->axis == core::Axis::X) {
      SetMarkerLeftSaturated(host, field->marker, edge);
    } else {
      SetMarkerTopSaturated(host, field->marker, edge);
    }
  }
  host.RepaintOverlay();
  host.RefreshReadouts(ReadoutRefresh::Centres);
}

}  // namespace interaction
