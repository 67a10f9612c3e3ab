#pragma once

#include "core/geometry.h"
#include <functional>
#include <optional>
#include <vector>

#include "toolkit/component.h"
#include "toolkit/paint_box.h"

namespace toolkit {

// Routes the pointer to the overlay's paint boxes, as a desktop toolkit routes it to windowless
// controls: a press goes to the topmost box that shows a non-key pixel under the pointer, which
// then captures every move and release until all buttons are up; enter and leave are reported as
// the pointer crosses the boxes. Points are window device pixels.
class PointerRouter {
 public:
  // What the window shows at a point, besides the boxes.
  struct Surface {
    // The frame's pixel there is the key colour (see-through, the pointer passes).
    std::function<bool(core::Point)> shows_key;
    // A child widget (the panel) covers the point; it lies above every box.
    std::function<bool(core::Point)> covered_by_child;
  };
  // Runs a handler so that a failure in it ends that handler only.
  using Guard = std::function<void(const std::function<void()>&)>;

  PointerRouter(Surface surface, Guard guard);

  // Registers a box on top of those registered before; the router does not own it.
  void Add(PaintBox& box);
  void Remove(PaintBox& box);
  [[nodiscard]] const std::vector<PaintBox*>& Boxes() const { return boxes_; }

  // The box that takes the pointer at `point`: the topmost one showing a non-key pixel there.
  [[nodiscard]] PaintBox* BoxAt(core::Point point) const;

  void Press(core::Point point, MouseButton button);
  void Move(core::Point point);
  // `buttons_left` is whether any button is still down after this release.
  void Release(core::Point point, MouseButton button, bool buttons_left);
  // The pointer arrived over the window, perhaps without moving.
  void Enter(core::Point point);
  // The window system reports that the pointer left; `now` is where it actually is, when the
  // window system can tell. The report can be stale: the window's shape may have left the pointer
  // out only for a moment.
  void Leave(std::optional<core::Point> now);
  // The pointer went onto a child widget.
  void EnterChild();

  // Ends a drag capture: further moves and releases are routed as if no button were down.
  void CancelCapture() { captured_ = nullptr; }
  [[nodiscard]] PaintBox* Captured() const { return captured_; }
  [[nodiscard]] PaintBox* Hovered() const { return hovered_; }
  // The pointer shape: that of the box holding the capture, or else of the hovered one.
  [[nodiscard]] PointerShape Cursor() const;

 private:
  void UpdateHover(core::Point point);
  void SetHovered(PaintBox* box);

  Surface surface_;
  Guard guard_;
  std::vector<PaintBox*> boxes_;
  PaintBox* captured_ = nullptr;
  PaintBox* hovered_ = nullptr;
};

}  // namespace toolkit
