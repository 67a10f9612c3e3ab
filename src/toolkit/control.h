#pragma once

#include <string>

#include "core/geometry.h"
#include "toolkit/component.h"

namespace toolkit {

// The pointer's shape over a control or a paint box.
enum class PointerShape { Arrow, HandPoint, SizeAll };

// A control with a native window of its own, placed in its parent's client area. Every coordinate
// is a device pixel of the parent's client area; a platform draws the control at that size.
class Control : public Component {
 public:
  using Component::Component;

  [[nodiscard]] virtual core::Rect Bounds() const = 0;
  virtual void SetBounds(const core::Rect& bounds) = 0;
  // What a screen reader says for the control (UTF-8), instead of or besides what it shows.
  virtual void SetAccessibleName(const std::string& name) = 0;
  virtual void SetAccessibleDescription(const std::string& description) = 0;
};

}  // namespace toolkit
