#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/language.h"
#include "units/length_scale.h"
#include "units/distance_unit.h"

namespace app {

// What the command line asks for. Read before any X connection, so that --help and --version
// work without a display. Every text is UTF-8.
struct CommandLine {
  enum class Action { Run, ShowHelp, ShowVersion, Refuse };
  Action action = Action::Run;
  // The monitor to cover instead of the primary one; empty for the primary.
  std::string monitor;
  // The unit the distance readouts start in: Pixels, Millimetres or Inches, never Calibrated.
  units::DistanceUnit unit = units::DistanceUnit::Pixels;
  // --scale: the distances start in the user's unit at this scale instead of `unit`.
  std::optional<units::LengthScale> scale;
  core::Language language = core::Language::Japanese;
  // For Refuse: the one-line reason.
  std::string error;
};

// Parses the arguments (UTF-8), the program's name first. A byte that does not begin a
// well-formed UTF-8 sequence reads as U+FFFD. `decimal_separator` (UTF-8) is the user's decimal
// symbol, which --scale accepts besides ".".
[[nodiscard]] CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                                           const std::string& decimal_separator = ".");

// The text --help prints.
[[nodiscard]] std::string UsageText();

// Exit statuses besides success: a refused command line (an unknown option, an unknown monitor,
// a bad unit, scale or language).
inline constexpr int kUsageError = 2;

}  // namespace app
