#pragma once

#include <QString>
#include <QStringList>

namespace app {

// What the command line asks for. Read before any X connection, so that --help and --version
// work without a display.
struct CommandLine {
  enum class Action { Run, ShowHelp, ShowVersion, Refuse };
  Action action = Action::Run;
  // The monitor to cover instead of the primary one; empty for the primary.
  QString monitor;
  // For Refuse: the one-line reason.
  QString error;
};

// Parses the arguments, the program's name first.
[[nodiscard]] CommandLine ParseCommandLine(const QStringList& arguments);

// The text --help prints.
[[nodiscard]] QString UsageText();

// Exit statuses besides success: a refused command line (an unknown option, an unknown monitor).
inline constexpr int kUsageError = 2;

}  // namespace app
