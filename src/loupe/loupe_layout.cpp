/*
 * Centres the magnified square on the marker and then places the loupe on each axis separately by
 * the same rule.
 */
#include "loupe/loupe_layout.h"

#include <algorithm>

#include "core/measures.h"

namespace loupe {
namespace {

// The start of a span of `size` after `after_end` or, where that passes `limit_end`, before
// `before_start`; kept within [limit_start, limit_end) where neither side has room.
std::int32_t Beside(std::int64_t before_start, std::int64_t after_end, std::int64_t size,
                    std::int64_t limit_start, std::int64_t limit_end) {
  // With a source span of 100 to 121, a size of 168 and limits 0 to 300, the start is 125 and the
  // end 293, which fits. With a limit of 250 it does not, and the other side gives 100 - 4 - 168 =
  // -72.
  std::int64_t start = after_end + kLoupeGap;
  if (start + size > limit_end) start = before_start - kLoupeGap - size;
  // In that second case the start becomes min(250 - 168, 121) = 82, which overlaps the source.
  // Where the size exceeds the limits, the start edge wins.
  if (start < limit_start) start = std::max(limit_start, std::min(limit_end - size, after_end));
  return static_cast<std::int32_t>(start);
}

}  // namespace

LoupeLayout PlaceLoupe(const core::Rect& marker, const core::Rect& bounds, std::int32_t block) {
  const core::Point centre = MarkerPoint(marker);
  LoupeLayout layout;
  // A block below 1 counts as 1, so the loupe never has an empty side.
  layout.block = std::max<std::int32_t>(block, 1);
  layout.source = core::Rect{centre.x - kLoupeSourceSide / 2, centre.y - kLoupeSourceSide / 2,
                       kLoupeSourceSide, kLoupeSourceSide};
  const std::int32_t side = kLoupeSourceSide * layout.block;
  // Widened before adding, so that an edge near the 32-bit limit does not overflow.
  const std::int64_t source_right = std::int64_t{layout.source.x} + layout.source.width;
  const std::int64_t source_bottom = std::int64_t{layout.source.y} + layout.source.height;
  layout.place = core::Rect{
      Beside(layout.source.x, source_right, side, bounds.x, std::int64_t{bounds.x} + bounds.width),
      Beside(layout.source.y, source_bottom, side, bounds.y,
             std::int64_t{bounds.y} + bounds.height),
      side, side};
  return layout;
}

}  // namespace loupe
