/*
 * Takes a snapshot of where a window's visible child widgets lie and answers from that copy, so
 * widgets that move later call for a new Of. Covers brings the point to logical pixels, whereas
 * DeviceRects brings the rectangles to device pixels.
 */
#include "qt/overlay/child_areas.h"

#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <utility>

namespace qt {

ChildAreas ChildAreas::Of(const QWidget& window) {
  std::vector<core::Rect> geometries;
  for (const QObject* object : window.children()) {
    if (!object->isWidgetType()) continue;
    const auto* child = static_cast<const QWidget*>(object);
    // isVisibleTo disregards whether the window itself is shown, so its children count even before
    // it appears.
    if (child->isWindow() || !child->isVisibleTo(&window)) continue;
    const QRect g = child->geometry();
    geometries.push_back(core::Rect{g.x(), g.y(), g.width(), g.height()});
  }
  return ChildAreas(std::move(geometries), window.devicePixelRatioF());
}

ChildAreas::ChildAreas(std::vector<core::Rect> logical, double device_pixel_ratio)
    : logical_(std::move(logical)), pixels_(device_pixel_ratio) {}

bool ChildAreas::Covers(core::Point device) const {
  const core::Point p = pixels_.LogicalPoint(device);
  return std::any_of(logical_.begin(), logical_.end(), [p](const core::Rect& r) {
    // Right and bottom edges lie outside; the 64-bit sum cannot overflow.
    return p.x >= r.x && p.y >= r.y && p.x < std::int64_t{r.x} + r.width &&
           p.y < std::int64_t{r.y} + r.height;
  });
}

std::vector<core::Rect> ChildAreas::DeviceRects() const {
  std::vector<core::Rect> rects;
  rects.reserve(logical_.size());
  for (const core::Rect& r : logical_) rects.push_back(pixels_.RoundedRect(r));
  return rects;
}

}  // namespace qt
