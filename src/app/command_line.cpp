#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <optional>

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
const QCommandLineOption kUnit(QStringLiteral("unit"),
                               QStringLiteral("Show distances in px, mm or in from the start."),
                               QStringLiteral("UNIT"));
const QCommandLineOption kScale(QStringLiteral("scale"),
                                QStringLiteral("Show distances in UNIT, one pixel measuring "
                                               "AMOUNT."),
                                QStringLiteral("AMOUNTUNIT"));
const QCommandLineOption kLanguage(QStringLiteral("language"),
                                   QStringLiteral("Show the program's texts in ja or en."),
                                   QStringLiteral("LANG"));

// Reads --unit, --scale and --language into `result`; the reason when one is refused.
std::optional<QString> ReadMeasureOptions(const QCommandLineParser& parser,
                                          const std::string& separator, CommandLine& result) {
  if (parser.isSet(kUnit) && parser.isSet(kScale)) {
    return QStringLiteral("--unit and --scale cannot be given together.");
  }
  if (parser.isSet(kUnit)) {
    const QString unit = parser.value(kUnit);
    if (unit == QLatin1String("px")) {
      result.unit = StartUnit::Pixels;
    } else if (unit == QLatin1String("mm")) {
      result.unit = StartUnit::Millimetres;
    } else if (unit == QLatin1String("in")) {
      result.unit = StartUnit::Inches;
    } else {
      return QStringLiteral("Unknown unit '%1': use px, mm or in.").arg(unit);
    }
  }
  if (parser.isSet(kScale)) {
    const QString text = parser.value(kScale);
    result.scale = units::ParseScaleOption(text.toStdString(), separator);
    if (!result.scale) {
      return QStringLiteral(
                 "Bad scale '%1': give a positive amount and a unit name of 1 to %2 "
                 "characters, such as 0.25mm.")
          .arg(text)
          .arg(units::kMaxUnitLength);
    }
  }
  if (parser.isSet(kLanguage)) {
    const QString language = parser.value(kLanguage);
    if (language == QLatin1String("ja")) {
      result.language = core::Language::Japanese;
    } else if (language == QLatin1String("en")) {
      result.language = core::Language::English;
    } else {
      return QStringLiteral("Unknown language '%1': use ja or en.").arg(language);
    }
  }
  return std::nullopt;
}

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

CommandLine ParseCommandLine(const QStringList& arguments, const std::string& decimal_separator) {
  QCommandLineParser parser;
  parser.addOptions({kHelp, kVersion, kMonitor, kUnit, kScale, kLanguage});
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
    return result;
  }
  if (const auto error = ReadMeasureOptions(parser, decimal_separator, result)) {
    result.action = CommandLine::Action::Refuse;
    result.error = *error;
  }
  return result;
}

QString UsageText() {
  return QStringLiteral(
      "Usage: vantor [--monitor NAME] [--unit UNIT | --scale AMOUNTUNIT] [--language LANG]\n"
      "An on-screen protractor and ruler: a see-through overlay over the work area of the\n"
      "primary monitor, with three markers O, A and B and a panel of readouts.\n"
      "Right-click the panel (or press Menu or Shift+F10 on it) for its menu: the unit of\n"
      "the distances, a calibration from a known length, the loupe (Ctrl+Shift+L), copying\n"
      "the readouts (Ctrl+Shift+C) and the panel's language.\n"
      "\n"
      "Options:\n"
      "  --monitor NAME  Cover the monitor NAME instead of the primary one (an unknown\n"
      "                  name, such as `?`, lists the names).\n"
      "  --unit UNIT     Show the distances in UNIT from the start: px (screen pixels,\n"
      "                  the default), mm or in, from the monitor's physical size.\n"
      "  --scale AMOUNTUNIT\n"
      "                  Show the distances in a unit of your own, one pixel measuring\n"
      "                  AMOUNT of UNIT (0.5mm, 2um; the locale's decimal symbol or a\n"
      "                  point). Not together with --unit.\n"
      "  --language LANG Show the program's texts in ja (Japanese, the default) or en\n"
      "                  (English).\n"
      "  -h, --help      Show this help and exit.\n"
      "  -v, --version   Show the version and exit.\n");
}

}  // namespace app
