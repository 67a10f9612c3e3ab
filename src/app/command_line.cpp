#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace app {
namespace {

const QCommandLineOption kHelp({QStringLiteral("h"), QStringLiteral("help")},
                               QStringLiteral("Show this help and exit."));
const QCommandLineOption kVersion({QStringLiteral("v"), QStringLiteral("version")},
                                  QStringLiteral("Show the version and exit."));
const QCommandLineOption kMonitor(QStringLiteral("monitor"),
                                  QStringLiteral("Cover the monitor NAME instead of the primary "
                                                 "one (`vantor --monitor ?` lists the names)."),
                                  QStringLiteral("NAME"));

QString UnknownOptionError(const QStringList& arguments, const QString& name) {
  for (const QString& argument : arguments.mid(1)) {
    const QString option = argument.section(QLatin1Char('='), 0, 0);
    if (option == QLatin1Char('-') + name || option == QStringLiteral("--") + name) {
      return QStringLiteral("Unknown option '%1'.").arg(option);
    }
  }
  return QStringLiteral("Unknown option '%1'.").arg(name);
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addOptions({kHelp, kVersion, kMonitor});
  CommandLine result;
  if (!parser.parse(arguments)) {
    result.action = CommandLine::Action::Refuse;
    // Qt names an unknown option without its dashes; name it as the user wrote it.
    const QStringList unknown = parser.unknownOptionNames();
    result.error =
        unknown.isEmpty() ? parser.errorText() : UnknownOptionError(arguments, unknown.first());
    return result;
  }
  if (!parser.positionalArguments().isEmpty()) {
    result.action = CommandLine::Action::Refuse;
    result.error =
        QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
    return result;
  }
  if (parser.isSet(kHelp)) {
    result.action = CommandLine::Action::ShowHelp;
  } else if (parser.isSet(kVersion)) {
    result.action = CommandLine::Action::ShowVersion;
  }
  result.monitor = parser.value(kMonitor);
  if (parser.isSet(kMonitor) && result.monitor.isEmpty()) {
    result.action = CommandLine::Action::Refuse;
    result.error = QStringLiteral("The monitor's name is empty.");
  }
  return result;
}

QString UsageText() {
  return QStringLiteral(
      "Usage: vantor [--monitor NAME]\n"
      "An on-screen protractor and ruler: a see-through overlay over the work area of the\n"
      "primary monitor, with three markers O, A and B and a panel of readouts.\n"
      "\n"
      "Options:\n"
      "  --monitor NAME  Cover the monitor NAME instead of the primary one (an unknown\n"
      "                  name, such as `?`, lists the names).\n"
      "  -h, --help      Show this help and exit.\n"
      "  -v, --version   Show the version and exit.\n");
}

}  // namespace app
