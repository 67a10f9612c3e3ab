#pragma once

#include "qt/services/font_resolution.h"

struct _XDisplay;

namespace qt {

// Xft.dpi from the X server's resource database (the RESOURCE_MANAGER string that xrdb sets),
// as it stood when the connection was opened. The connection must outlive this object.
class X11FontResolution final : public FontResolution {
 public:
  explicit X11FontResolution(_XDisplay& display) : display_(&display) {}

  [[nodiscard]] std::optional<std::string> XftDpi() const override;

 private:
  _XDisplay* display_;
};

}  // namespace qt
