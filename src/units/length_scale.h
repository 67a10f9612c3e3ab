#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/geometry.h"

// How the distance readouts are shown: in screen pixels, or in a unit of the user's at a scale
// per axis. Positions stay in device pixels; only distances are converted.
namespace units {

// `pixels` device pixels along an axis measure `amount` units. Kept as the two numbers the user
// or the monitor gave, so that a distance converts as distance × amount ÷ pixels, in that order.
struct AxisScale {
  double amount = 1.0;
  double pixels = 1.0;
  friend bool operator==(const AxisScale&, const AxisScale&) = default;
};

struct LengthScale {
  // The unit's short name shown beside the readouts; empty for screen pixels.
  std::string unit;
  AxisScale x;
  AxisScale y;
  [[nodiscard]] bool IsPixels() const { return unit.empty(); }
  friend bool operator==(const LengthScale&, const LengthScale&) = default;
};

// Screen pixels: every distance as it is.
[[nodiscard]] LengthScale PixelScale();

// One scale for both axes: `pixels` pixels measure `amount` of `unit`.
[[nodiscard]] LengthScale UniformScale(std::string unit, double amount, double pixels);

// The distance between two points in the scale's unit. With one scale for both axes it is the
// pixel distance × amount ÷ pixels; with two, √((dx·sx)² + (dy·sy)²). `pixel_distance` is the
// distance as the pixel readout shows it.
[[nodiscard]] double ScaledDistance(const core::Point& from, const core::Point& to, double pixel_distance,
                                    const LengthScale& scale);

// The physical units a monitor's size gives: nullopt when it reports no size, or one that makes
// fewer than kMinPixelsPerInch or more than kMaxPixelsPerInch along either axis.
inline constexpr double kMinPixelsPerInch = 50;
inline constexpr double kMaxPixelsPerInch = 600;
inline constexpr double kMillimetresPerInch = 25.4;
[[nodiscard]] std::optional<LengthScale> MillimetreScale(const core::MonitorSize& monitor);
[[nodiscard]] std::optional<LengthScale> InchScale(const core::MonitorSize& monitor);

// The longest unit name a user may give, in characters.
inline constexpr std::size_t kMaxUnitLength = 8;
// Whether `unit` (UTF-8) is a name of 1 to kMaxUnitLength characters without blanks or controls.
[[nodiscard]] bool IsValidUnitName(std::string_view unit);

// A positive, finite number written with digits and at most one decimal symbol: the user's
// (`separator`, UTF-8) or ".". nullopt for any other text.
[[nodiscard]] std::optional<double> ParsePositiveAmount(std::string_view text,
                                                        std::string_view separator);

// The scale of `--scale AMOUNTUNIT`: one pixel measures AMOUNT of UNIT ("0.25mm", "1,5m").
// nullopt when the amount is not a positive number or the unit name is not valid.
[[nodiscard]] std::optional<LengthScale> ParseScaleOption(std::string_view text,
                                                          std::string_view separator);

}  // namespace units
