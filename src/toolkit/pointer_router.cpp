#include "toolkit/pointer_router.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace toolkit {
namespace {

// The pointer in a box's client pixels, saturated to the 32-bit range: a box moved far off the
// screen can lie more than 2^31 pixels away from the pointer.
[[nodiscard]] int RelativeTo(int pointer, std::int32_t origin) {
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{pointer} - origin,
                                                   std::numeric_limits<std::int32_t>::min(),
                                                   std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

PointerRouter::PointerRouter(Surface surface, Guard guard)
    : surface_(std::move(surface)), guard_(std::move(guard)) {}

void PointerRouter::Add(PaintBox& box) {
  boxes_.push_back(&box);
}

void PointerRouter::Remove(PaintBox& box) {
  std::erase(boxes_, &box);
  if (captured_ == &box) captured_ = nullptr;
  if (hovered_ == &box) hovered_ = nullptr;
}

PaintBox* PointerRouter::BoxAt(core::Point point) const {
  if (surface_.covered_by_child(point) || surface_.shows_key(point)) return nullptr;
  for (auto it = boxes_.rbegin(); it != boxes_.rend(); ++it) {
    if ((*it)->Contains(point.x, point.y)) return *it;
  }
  return nullptr;
}

void PointerRouter::SetHovered(PaintBox* box) {
  if (box == hovered_) return;
  PaintBox* left = hovered_;
  hovered_ = box;
  if (left != nullptr && left->OnMouseLeave) guard_([left] { left->OnMouseLeave(*left); });
  if (box != nullptr && box->OnMouseEnter) guard_([box] { box->OnMouseEnter(*box); });
}

void PointerRouter::UpdateHover(core::Point point) {
  if (captured_ == nullptr) SetHovered(BoxAt(point));
}

void PointerRouter::Press(core::Point point, MouseButton button) {
  if (captured_ == nullptr) {
    UpdateHover(point);
    captured_ = BoxAt(point);
  }
  PaintBox* box = captured_;
  if (box != nullptr && box->OnMouseDown) {
    guard_([&] {
      box->OnMouseDown(*box, button, RelativeTo(point.x, box->Left),
                       RelativeTo(point.y, box->Top));
    });
  }
}

void PointerRouter::Move(core::Point point) {
  UpdateHover(point);
  PaintBox* box = captured_ != nullptr ? captured_ : hovered_;
  if (box != nullptr && box->OnMouseMove) {
    guard_([&] {
      box->OnMouseMove(*box, RelativeTo(point.x, box->Left), RelativeTo(point.y, box->Top));
    });
  }
}

void PointerRouter::Release(core::Point point, MouseButton button, bool buttons_left) {
  PaintBox* box = captured_;
  if (box == nullptr) return;
  if (!buttons_left) captured_ = nullptr;
  if (box->OnMouseUp) {
    guard_([&] {
      box->OnMouseUp(*box, button, RelativeTo(point.x, box->Left),
                     RelativeTo(point.y, box->Top));
    });
  }
  UpdateHover(point);
}

void PointerRouter::Enter(core::Point point) {
  UpdateHover(point);
}

void PointerRouter::Leave(std::optional<core::Point> now) {
  // The X server reports a leave whenever the shape left the pointer out for a moment: during a
  // drag the pointer rests on the marker's key pixels, and the leave arrives after the release,
  // when the selection fill lies under the pointer again. Only a pointer that is no longer on the
  // hovered box has left it.
  // Where the position cannot be told, the report is taken as it stands.
  if (captured_ == nullptr && (!now || BoxAt(*now) != hovered_)) SetHovered(nullptr);
}

void PointerRouter::EnterChild() {
  if (captured_ == nullptr) SetHovered(nullptr);
}

PointerShape PointerRouter::Cursor() const {
  const PaintBox* box = captured_ != nullptr ? captured_ : hovered_;
  return box != nullptr ? box->Cursor : PointerShape::Arrow;
}

}  // namespace toolkit
