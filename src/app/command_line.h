#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "core/language.h"
#include "units/length_scale.h"

namespace app {

// The unit the distance readouts start in.
enum class StartUnit { Pixels, Millimetres, Inches };


// What the command line asks for. Read before any X connection, so that --help and --version
// work without a display.
struct CommandLine {
  enum class Action { Run, ShowHelp, ShowVersion, Refuse };
  Action action = Action::Run;
  // The monitor to cover instead of the primary one; empty for the primary.
  QString monitor;
  StartUnit unit = StartUnit::Pixels;
  // --scale: the distances start in the user's unit at this scale instead of `unit`.
  std::optional<units::LengthScale> scale;
  core::Language language = core::Language::Japanese;
  // For Refuse: the one-line reason.
  QString error;
};

// Parses the arguments, the program's name first. `decimal_separator` (UTF-8) is the user's
// decimal symbol, which --scale accepts besides ".".
[[nodiscard]] CommandLine ParseCommandLine(const QStringList& arguments,
                                           const std::string& decimal_separator = ".");

// The text --help prints.
[[nodiscard]] QString UsageText();

// Exit statuses besides success: a refused command line (an unknown option, an unknown monitor,
// a bad unit, scale or language).
inline constexpr int kUsageError = 2;

}  // namespace app
