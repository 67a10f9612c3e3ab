#include "app/command_line.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

// The command line follows the rules of QCommandLineParser in its default modes, which read it
// before, so that the same arguments still give the same results and texts: "--name VALUE" and
// "--name=VALUE", a group of one-letter flags after one dash ("-hv"), "--" ending the options and
// "-" alone as an argument. Only the standard library is used, for the builds without Qt.
namespace app {
namespace {

using Arguments = std::vector<std::string>;

enum class Option { Help, Version, Monitor, Unit, Scale, Language };
constexpr std::size_t kOptionCount = 6;

[[nodiscard]] constexpr std::size_t Index(Option option) {
  return static_cast<std::size_t>(option);
}

// Every name an option is written with, after "--" or, for one letter, after "-".
struct OptionName {
  std::string_view name;
  Option option;
};
constexpr OptionName kOptionNames[] = {
    {"h", Option::Help},          {"help", Option::Help},         {"v", Option::Version},
    {"version", Option::Version}, {"monitor", Option::Monitor},   {"unit", Option::Unit},
    {"scale", Option::Scale},     {"language", Option::Language},
};

// The option named `name`; null for none.
[[nodiscard]] const Option* FindOption(std::string_view name) {
  for (const OptionName& known : kOptionNames) {
    if (known.name == name) return &known.option;
  }
  return nullptr;
}

[[nodiscard]] bool TakesValue(Option option) {
  return option != Option::Help && option != Option::Version;
}

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The length in bytes of the well-formed UTF-8 sequence that `text` starts with: a scalar value
// in its shortest form. 0 when `text` starts with anything else.
[[nodiscard]] std::size_t SequenceLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  char32_t code = 0;
  char32_t least = 0;
  if (lead < 0xC2) {
    return 0;  // a continuation byte, or the lead of an overlong two-byte form
  } else if (lead < 0xE0) {
    length = 2;
    code = lead & 0x1F;
    least = 0x80;
  } else if (lead < 0xF0) {
    length = 3;
    code = lead & 0x0F;
    least = 0x800;
  } else if (lead < 0xF5) {
    length = 4;
    code = lead & 0x07;
    least = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte & 0x3F);
  }
  if (code < least || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
  return length;
}

// `bytes` as well-formed UTF-8: a leading byte-order mark is dropped, and each byte that does not
// begin a well-formed sequence becomes U+FFFD, so that "\xE2\x82" gives two of them.
[[nodiscard]] std::string WellFormed(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    const std::size_t length = SequenceLength(bytes);
    if (length == 0) {
      text += kReplacementCharacter;
      bytes.remove_prefix(1);
    } else {
      text += bytes.substr(0, length);
      bytes.remove_prefix(length);
    }
  }
  return text;
}

// An option name that no option has.
struct UnknownName {
  std::string name;
  // Half of a character beyond U+FFFF in a group of one-letter options: such a character counts as
  // its two UTF-16 units, each an unknown option named by U+FFFD that no argument can spell.
  bool half_character = false;
};

// What reading the arguments found, before the options' values are checked.
struct Reading {
  std::array<bool, kOptionCount> set{};
  // The last value each option was given.
  std::array<std::string, kOptionCount> value{};
  std::optional<std::string> first_positional;
  std::optional<UnknownName> first_unknown;
  // The last value that was missing or given to a flag.
  std::string value_error;
};

void AddUnknown(Reading& reading, UnknownName unknown) {
  if (!reading.first_unknown) reading.first_unknown = std::move(unknown);
}

// Reads the value of `option`, found in the argument at `index`: the text after the argument's
// first "=", or else the next argument, whatever it holds. A flag must have no "=".
void ReadValue(Option option, const Arguments& arguments, std::size_t& index, Reading& reading) {
  const std::string& argument = arguments[index];
  const std::size_t assign = argument.find('=');
  if (!TakesValue(option)) {
    if (assign != std::string::npos) {
      reading.value_error = "Unexpected value after '" + argument.substr(0, assign) + "'.";
    }
  } else if (assign != std::string::npos) {
    reading.value[Index(option)] = argument.substr(assign + 1);
  } else if (++index == arguments.size()) {
    reading.value_error = "Missing value after '" + argument + "'.";
  } else {
    reading.value[Index(option)] = arguments[index];
  }
}

// Reads "-abc", a group of one-letter options, at `index`. The group ends at an option that takes
// a value, which is the rest of the argument after an optional "=" or else the next argument, or
// at a flag followed by "=", which is refused as a value given to the flag.
void ReadLetters(const Arguments& arguments, std::size_t& index, Reading& reading) {
  const std::string& argument = arguments[index];
  const Option* last = nullptr;
  for (std::size_t at = 1; at < argument.size();) {
    const std::size_t length = SequenceLength(std::string_view(argument).substr(at));
    const std::string name = argument.substr(at, length);
    at += length;
    if (length == 4) {
      AddUnknown(reading, {std::string(kReplacementCharacter), true});
      last = nullptr;
      continue;
    }
    last = FindOption(name);
    if (!last) {
      AddUnknown(reading, {name});
      continue;
    }
    reading.set[Index(*last)] = true;
    if (TakesValue(*last)) {
      if (at == argument.size()) break;
      if (argument[at] == '=') ++at;
      reading.value[Index(*last)] = argument.substr(at);
      return;
    }
    if (at < argument.size() && argument[at] == '=') break;
  }
  if (last) ReadValue(*last, arguments, index, reading);
}

// Reads every argument after the program's name. An unknown option or a bad value does not stop
// the reading.
[[nodiscard]] Reading Read(const Arguments& arguments) {
  Reading reading;
  bool options_ended = false;
  for (std::size_t index = 1; index < arguments.size(); ++index) {
    const std::string& argument = arguments[index];
    if (options_ended || !argument.starts_with('-') || argument == "-") {
      if (!reading.first_positional) reading.first_positional = argument;
    } else if (argument == "--") {
      options_ended = true;
    } else if (argument.starts_with("--")) {
      const std::string_view written = std::string_view(argument).substr(2);
      const std::string name(written.substr(0, written.find('=')));
      if (const Option* option = FindOption(name)) {
        reading.set[Index(*option)] = true;
        ReadValue(*option, arguments, index, reading);
      } else {
        AddUnknown(reading, {name});
      }
    } else {
      ReadLetters(arguments, index, reading);
    }
  }
  return reading;
}

// Names an unknown option as the user wrote it: the first argument whose text before any "=" is
// the name after one or two dashes. A letter of a group such as "-xh" is named alone.
[[nodiscard]] std::string UnknownOptionError(const Arguments& arguments,
                                             const UnknownName& unknown) {
  if (!unknown.half_character) {
    for (std::size_t index = 1; index < arguments.size(); ++index) {
      const std::string& argument = arguments[index];
      const std::string option = argument.substr(0, argument.find('='));
      if (option == "-" + unknown.name || option == "--" + unknown.name) {
        return "Unknown option '" + option + "'.";
      }
    }
  }
  return "Unknown option '" + unknown.name + "'.";
}

// Reads --unit, --scale and --language into `result`; the reason when one is refused.
[[nodiscard]] std::optional<std::string> ReadMeasureOptions(const Reading& reading,
                                                            const std::string& separator,
                                                            CommandLine& result) {
  const bool unit_set = reading.set[Index(Option::Unit)];
  const bool scale_set = reading.set[Index(Option::Scale)];
  if (unit_set && scale_set) return "--unit and --scale cannot be given together.";
  if (unit_set) {
    const std::string& unit = reading.value[Index(Option::Unit)];
    if (unit == "px") {
      result.unit = units::DistanceUnit::Pixels;
    } else if (unit == "mm") {
      result.unit = units::DistanceUnit::Millimetres;
    } else if (unit == "in") {
      result.unit = units::DistanceUnit::Inches;
    } else {
      return "Unknown unit '" + unit + "': use px, mm or in.";
    }
  }
  if (scale_set) {
    const std::string& text = reading.value[Index(Option::Scale)];
    result.scale = units::ParseScaleOption(text, separator);
    if (!result.scale) {
      return "Bad scale '" + text + "': give a positive amount and a unit name of 1 to " +
             std::to_string(units::kMaxUnitLength) + " characters, such as 0.25mm.";
    }
  }
  if (reading.set[Index(Option::Language)]) {
    const std::string& language = reading.value[Index(Option::Language)];
    if (language == "ja") {
      result.language = core::Language::Japanese;
    } else if (language == "en") {
      result.language = core::Language::English;
    } else {
      return "Unknown language '" + language + "': use ja or en.";
    }
  }
  return std::nullopt;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                             const std::string& decimal_separator) {
  CommandLine result;
  if (arguments.empty()) {
    result.action = CommandLine::Action::Refuse;
    result.error = "The command line lacks the program's name.";
    return result;
  }
  Arguments texts;
  texts.reserve(arguments.size());
  for (const std::string& argument : arguments) texts.push_back(WellFormed(argument));

  const Reading reading = Read(texts);
  if (reading.first_unknown || !reading.value_error.empty()) {
    result.action = CommandLine::Action::Refuse;
    result.error = reading.first_unknown ? UnknownOptionError(texts, *reading.first_unknown)
                                         : reading.value_error;
    return result;
  }
  if (reading.first_positional) {
    result.action = CommandLine::Action::Refuse;
    result.error = "Unexpected argument '" + *reading.first_positional + "'.";
    return result;
  }
  if (reading.set[Index(Option::Help)]) {
    result.action = CommandLine::Action::ShowHelp;
  } else if (reading.set[Index(Option::Version)]) {
    result.action = CommandLine::Action::ShowVersion;
  }
  result.monitor = reading.value[Index(Option::Monitor)];
  if (reading.set[Index(Option::Monitor)] && result.monitor.empty()) {
    result.action = CommandLine::Action::Refuse;
    result.error = "The monitor's name is empty.";
    return result;
  }
  if (const std::optional<std::string> error =
          ReadMeasureOptions(reading, decimal_separator, result)) {
    result.action = CommandLine::Action::Refuse;
    result.error = *error;
  }
  return result;
}

std::string UsageText() {
  return "Usage: vantor [--monitor NAME] [--unit UNIT | --scale AMOUNTUNIT] [--language LANG]\n"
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
         "  -v, --version   Show the version and exit.\n";
}

}  // namespace app
