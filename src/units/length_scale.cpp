/*
 * Builds the scales that turn pixel distances into a unit, applies them, and parses the amounts
 * and unit names they are made from. A scale pairs, for each axis, an amount of the unit with the
 * pixels it spans, so a pixel length is multiplied by the one and divided by the other. Physical
 * scales come from the monitor's size and may differ between the axes, while a uniform one is
 * equal on both.
 */
#include "units/length_scale.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace units {
namespace {

// A width of 254 mm across 1000 pixels is 10 inches, hence 100 pixels per inch.
[[nodiscard]] double PixelsPerInch(double mm, std::int32_t pixels) {
  return pixels / (mm / kMillimetresPerInch);
}

[[nodiscard]] std::optional<LengthScale> PhysicalScale(const core::MonitorSize& monitor, std::string unit,
                                                       double mm_per_unit) {
  // The sizes in millimetres are tested by negated comparisons so that a NaN is refused too.
  if (!(monitor.width_mm > 0) || !(monitor.height_mm > 0) || monitor.width_pixels <= 0 ||
      monitor.height_pixels <= 0) {
    return std::nullopt;
  }
  for (const double ppi : {PixelsPerInch(monitor.width_mm, monitor.width_pixels),
                           PixelsPerInch(monitor.height_mm, monitor.height_pixels)}) {
    if (!(ppi >= kMinPixelsPerInch && ppi <= kMaxPixelsPerInch)) return std::nullopt;
  }
  return LengthScale{std::move(unit),
                     {monitor.width_mm / mm_per_unit, static_cast<double>(monitor.width_pixels)},
                     {monitor.height_mm / mm_per_unit, static_cast<double>(monitor.height_pixels)}};
}

[[nodiscard]] bool IsContinuationByte(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

LengthScale PixelScale() {
  return {};
}

LengthScale UniformScale(std::string unit, double amount, double pixels) {
  return LengthScale{std::move(unit), {amount, pixels}, {amount, pixels}};
}

double ScaledDistance(const core::Point& from, const core::Point& to, double pixel_distance,
                      const LengthScale& scale) {
  if (scale.IsPixels()) return pixel_distance;
  // Equal axes keep the distance the caller passed; otherwise each axis is converted before the
  // two are combined. With 1 unit per 10 pixels across and 1 per 20 down, 30 by 80 pixels gives 3
  // and 4, hence 5.
  if (scale.x == scale.y) return pixel_distance * scale.x.amount / scale.x.pixels;
  // The widening comes before the subtraction, which could overflow 32 bits for points far apart.
  const double dx =
      static_cast<double>(std::int64_t{to.x} - from.x) * scale.x.amount / scale.x.pixels;
  const double dy =
      static_cast<double>(std::int64_t{to.y} - from.y) * scale.y.amount / scale.y.pixels;
  return std::hypot(dx, dy);
}

std::optional<LengthScale> MillimetreScale(const core::MonitorSize& monitor) {
  return PhysicalScale(monitor, "mm", 1.0);
}

std::optional<LengthScale> InchScale(const core::MonitorSize& monitor) {
  return PhysicalScale(monitor, "in", kMillimetresPerInch);
}

// Counts UTF-8 characters, not bytes, by skipping continuation bytes: "µm" is three bytes but two
// characters.
bool IsValidUnitName(std::string_view unit) {
  std::size_t characters = 0;
  for (const char c : unit) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80 && (std::isspace(byte) || std::iscntrl(byte))) return false;
    if (!IsContinuationByte(byte)) ++characters;
  }
  return characters >= 1 && characters <= kMaxUnitLength;
}

std::optional<double> ParsePositiveAmount(std::string_view text, std::string_view separator) {
  std::string normalised;
  bool separator_seen = false;
  bool digit_seen = false;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (std::isdigit(byte)) {
      normalised += text[i++];
      digit_seen = true;
      continue;
    }
    std::size_t length = 0;
    if (!separator.empty() && text.substr(i, separator.size()) == separator) {
      length = separator.size();
    } else if (text[i] == '.') {
      length = 1;
    }
    // Refuses any other character and a second separator: with a comma as separator, 1,234.5 fails
    // at the point.
    if (length == 0 || separator_seen) return std::nullopt;
    separator_seen = true;
    normalised += '.';
    i += length;
  }
  if (!digit_seen) return std::nullopt;
  // Only digits and one '.' are left; from_chars reads them without regard to the C locale.
  double value = 0;
  const char* end = normalised.data() + normalised.size();
  const auto [stop, error] = std::from_chars(normalised.data(), end, value);
  // Digits alone can still give zero or a number too large for a double.
  if (error != std::errc() || stop != end || !std::isfinite(value) || !(value > 0)) {
    return std::nullopt;
  }
  return value;
}

// The leading run of digits and separators is the amount, the rest the unit: 2.5cm makes each
// pixel 2.5 cm.
std::optional<LengthScale> ParseScaleOption(std::string_view text, std::string_view separator) {
  std::size_t unit_start = 0;
  while (unit_start < text.size()) {
    const auto byte = static_cast<unsigned char>(text[unit_start]);
    const bool number_part =
        std::isdigit(byte) || text[unit_start] == '.' ||
        (!separator.empty() && text.substr(unit_start, separator.size()) == separator);
    if (!number_part) break;
    unit_start += std::isdigit(byte) || text[unit_start] == '.' ? 1 : separator.size();
  }
  const std::optional<double> amount = ParsePositiveAmount(text.substr(0, unit_start), separator);
  const std::string_view unit = text.substr(unit_start);
  if (!amount || !IsValidUnitName(unit)) return std::nullopt;
  return UniformScale(std::string(unit), *amount, 1.0);
}

}  // namespace units
