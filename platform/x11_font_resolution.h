#pragma once

#include "platform/desktop_scale.h"

namespace platform {

// Xft.dpi from the X server's resource database (the RESOURCE_MANAGER string that xrdb sets),
// as it stood when the connection was opened. std::nullopt without an X connection.
class X11FontResolution final : public FontResolution {
 public:
  [[nodiscard]] std::optional<std::string> XftDpi() const override;
};

}  // namespace platform
