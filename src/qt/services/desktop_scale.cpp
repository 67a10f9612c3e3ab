/*
 * Turns two optional texts into one drawing scale. Both go through the same strict parser, an
 * unusable text falls back to a neutral value, and the product is capped, rounded to quarters and
 * clamped. The overload that takes a FontResolution only fetches the first text and passes it on.
 */
#include "qt/services/desktop_scale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace qt {
namespace {

constexpr double kDesignDpi = 96.0;

// A finite number above zero, written in decimal with optional surrounding blanks.
std::optional<double> PositiveNumber(std::optional<std::string_view> text) {
  if (!text) return std::nullopt;
  std::string_view digits = *text;
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!digits.empty() && blank(digits.front())) digits.remove_prefix(1);
  while (!digits.empty() && blank(digits.back())) digits.remove_suffix(1);
  double value = 0.0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole text must be consumed: "96dpi" stops at the "d" and is refused, and empty text is an
  // error.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  // from_chars also accepts "inf" and "nan", which must not reach the arithmetic.
  if (!std::isfinite(value) || value <= 0.0) return std::nullopt;
  return value;
}

}  // namespace

double DesktopScale(std::optional<std::string_view> xft_dpi,
                    std::optional<std::string_view> qt_scale_factor) {
  const double from_dpi = PositiveNumber(xft_dpi).value_or(kDesignDpi) / kDesignDpi;
  const double from_user = PositiveNumber(qt_scale_factor).value_or(1.0);
  const double wanted = std::min(from_dpi * from_user, kMaxDesktopScale);
  // For 144 dpi and a factor of 1.2, 1.5 * 1.2 = 1.8; times 4 is 7.2, which rounds to 7 and gives
  // 1.75.
  return std::clamp(std::round(wanted * 4.0) / 4.0, 1.0, kMaxDesktopScale);
}

double DesktopScale(const FontResolution& source, std::optional<std::string_view> qt_scale_factor) {
  const std::optional<std::string> xft_dpi = source.XftDpi();
  return DesktopScale(xft_dpi ? std::optional<std::string_view>(*xft_dpi) : std::nullopt,
                      qt_scale_factor);
}

std::optional<std::string> ReadUserScaleFactor() {
  const char* value = std::getenv("QT_SCALE_FACTOR");
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace qt
