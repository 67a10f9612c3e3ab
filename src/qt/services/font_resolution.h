#pragma once

#include <optional>
#include <string>

namespace qt {

// The desktop's font resolution: the X resource Xft.dpi, which desktops raise above 96 on
// high-DPI screens (192 at 200 %).
class FontResolution {
 public:
  virtual ~FontResolution() = default;
  // The resource's text as set; std::nullopt when it is not set or cannot be read.
  [[nodiscard]] virtual std::optional<std::string> XftDpi() const = 0;
};

}  // namespace qt
