#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "qt/services/font_resolution.h"

// How much larger than at 96 dpi the desktop asks programs to draw.
namespace qt {

// Larger than any screen needs; it keeps every scaled length far inside the int range.
inline constexpr double kMaxDesktopScale = 8.0;

// The scale the desktop asks for: Xft.dpi / 96 times the user's QT_SCALE_FACTOR, rounded to the
// nearest quarter and kept between 1 and kMaxDesktopScale. Either value counts as 1 (Xft.dpi as
// 96) when it is unset, is not a decimal number, or is not a finite number above zero.
[[nodiscard]] double DesktopScale(std::optional<std::string_view> xft_dpi,
                                  std::optional<std::string_view> qt_scale_factor);

// The same, with Xft.dpi read from source.
[[nodiscard]] double DesktopScale(const FontResolution& source,
                                  std::optional<std::string_view> qt_scale_factor);

// QT_SCALE_FACTOR as the user set it. Read it before anything overwrites it to keep Qt's own
// scaling off.
[[nodiscard]] std::optional<std::string> ReadUserScaleFactor();

}  // namespace qt
