/*
 * Runs app::ParseCommandLine over tables of argument lists and compares the resulting action,
 * option values and error text with what each row expects. The first two tests cover which lines
 * are accepted and what they yield; the last two pin the exact wording of refusals, and with it
 * which fault is reported when a line has several. A row's arguments start with the program's
 * name, as in argv, except for the empty lists, which are themselves refused. The tests share no
 * state, only the aliases and the helper that labels a failing row.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/language.h"
#include "units/length_scale.h"
#include "units/distance_unit.h"

namespace app_test {
namespace {

using Action = app::CommandLine::Action;
using Arguments = std::vector<std::string>;

// Puts one space before an argument once the text has content. An empty argument in a later place
// still shows, as a trailing or doubled space: {"vantor", ""} gives "vantor ". An empty list gives
// an empty string.
std::string Joined(const Arguments& arguments) {
  std::string text;
  for (const std::string& argument : arguments) {
    if (!text.empty()) text += ' ';
    text += argument;
  }
  return text;
}

// Calls the parser without a decimal separator, so these rows also rely on the one-argument form
// of the call.
TEST(CommandLineTest, ReadsTheOptions) {
  struct Case {
    Arguments arguments;
    Action action;
    std::string monitor;
  };
  // A literal such as "\xC3\x89" "cran-1" is split on purpose: a \x escape takes in every hex
  // digit after it, so an unsplit "\x89c" would read the c as part of the number. The same holds
  // for "\xFF" "1". The truncated sequence E2 82 yields two U+FFFD, one for each byte, not one for
  // the whole sequence.
  const Case cases[] = {
      {{"vantor"}, Action::Run, ""},
      {{"vantor", "--help"}, Action::ShowHelp, ""},
      {{"vantor", "-h"}, Action::ShowHelp, ""},
      {{"vantor", "--version"}, Action::ShowVersion, ""},
      {{"vantor", "-v"}, Action::ShowVersion, ""},
      {{"vantor", "--monitor", "HDMI-1"}, Action::Run, "HDMI-1"},
      {{"vantor", "--monitor=DP-2"}, Action::Run, "DP-2"},
      {{"vantor", "--frobnicate"}, Action::Refuse, ""},
      {{"vantor", "-x"}, Action::Refuse, ""},
      {{"vantor", "--monitor"}, Action::Refuse, ""},
      {{"vantor", "--monitor="}, Action::Refuse, ""},
      {{"vantor", "stray"}, Action::Refuse, ""},
      // One-letter flags group after one dash; the help wins over the version.
      {{"vantor", "-hv"}, Action::ShowHelp, ""},
      {{"vantor", "-vh"}, Action::ShowHelp, ""},
      {{"vantor", "--version", "--help"}, Action::ShowHelp, ""},
      // The last --monitor counts. A value is the next argument, whatever it holds, or the text
      // after the first "=".
      {{"vantor", "--monitor", "a", "--monitor", "b"}, Action::Run, "b"},
      {{"vantor", "--monitor=", "--monitor", "a"}, Action::Run, "a"},
      {{"vantor", "--monitor", "a", "--monitor="}, Action::Refuse, ""},
      {{"vantor", "--monitor", "--help"}, Action::Run, "--help"},
      {{"vantor", "--monitor=a=b"}, Action::Run, "a=b"},
      // "--" ends the options; "-" alone and whatever follows "--" are arguments, which are
      // refused.
      {{"vantor", "--"}, Action::Run, ""},
      {{"vantor", "--", "--help"}, Action::Refuse, ""},
      {{"vantor", "-"}, Action::Refuse, ""},
      {{"vantor", ""}, Action::Refuse, ""},
      // A long name after one dash is a group of letters, most of them unknown.
      {{"vantor", "-monitor", "HDMI-1"}, Action::Refuse, ""},
      {{"vantor", "-help"}, Action::Refuse, ""},
      // The arguments are UTF-8: a leading byte-order mark is dropped, and a byte that begins no
      // well-formed sequence reads as U+FFFD.
      {{"vantor", "--monitor",
        "\xC3\x89"
        "cran-1"},
       Action::Run,
       "\xC3\x89"
       "cran-1"},
      {{"vantor", "--monitor",
        "\xFF"
        "1"},
       Action::Run,
       "\xEF\xBF\xBD"
       "1"},
      {{"vantor", "--monitor", "\xE2\x82"}, Action::Run, "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {{"vantor", "\xEF\xBB\xBF--help"}, Action::ShowHelp, ""},
      // Not even the program's name.
      {{}, Action::Refuse, ""},
  };
  for (const Case& c : cases) {
    // The expectations below don't stop the loop, so the trace is what tells which row failed.
    SCOPED_TRACE(Joined(c.arguments));
    const app::CommandLine line = app::ParseCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action);
    // The monitor is compared for Run alone; the "" in the rows for help, version and refusal only
    // fills the column.
    if (c.action == Action::Run) {
      EXPECT_EQ(line.monitor, c.monitor);
    }
    // A refusal must carry a message, and the message must fit on one line. The exact wording is
    // left to the tests further down.
    if (c.action == Action::Refuse) {
      EXPECT_FALSE(line.error.empty());
      EXPECT_EQ(line.error.find('\n'), std::string::npos);
    }
  }
}

// Each accepted row checks unit, scale and language together, so an option that disturbs another's
// default is noticed too. The defaults are pixels, no scale and Japanese.
TEST(CommandLineTest, ReadsTheUnitTheScaleAndTheLanguage) {
  // The separator is the decimal symbol handed to the parser. In refused rows unit, scale and
  // language are {} and are not compared.
  struct Case {
    Arguments arguments;
    std::string separator;
    bool refused;
    units::DistanceUnit unit;
    std::optional<units::LengthScale> scale;
    core::Language language;
  };
  using core::Language;
  using units::DistanceUnit;
  // Builds the expected scale with the last argument held at 1.0, so that a row states only what
  // was typed: "0.5mm" becomes per_pixel("mm", 0.5).
  const auto per_pixel = [](std::string unit, double amount) {
    return units::UniformScale(std::move(unit), amount, 1.0);
  };
  // With "," as separator both "1,5m" and "1.5m" give 1.5, so the point must stay valid beside the
  // given symbol. A unit name may have 8 characters: "ninechars" has 9 and is refused, and so is
  // the name of eight m's and one stray byte, as that byte counts as a ninth character. "--unit=cm
  // --unit=mm" passes because a value that is later replaced is not checked. "\xAB" and "5mm" are
  // separate literals because 5 is a hex digit.
  const Case cases[] = {
      {{"vantor"}, ".", false, DistanceUnit::Pixels, std::nullopt, Language::Japanese},
      {{"vantor", "--unit", "px"},
       ".",
       false,
       DistanceUnit::Pixels,
       std::nullopt,
       Language::Japanese},
      {{"vantor", "--unit", "mm"},
       ".",
       false,
       DistanceUnit::Millimetres,
       std::nullopt,
       Language::Japanese},
      {{"vantor", "--unit=in"}, ".", false, DistanceUnit::Inches, std::nullopt, Language::Japanese},
      {{"vantor", "--unit", "cm"}, ".", true, {}, {}, {}},
      {{"vantor", "--unit", "MM"}, ".", true, {}, {}, {}},
      {{"vantor", "--unit"}, ".", true, {}, {}, {}},
      {{"vantor", "--scale", "0.5mm"},
       ".",
       false,
       DistanceUnit::Pixels,
       per_pixel("mm", 0.5),
       Language::Japanese},
      {{"vantor", "--scale=2um"},
       ".",
       false,
       DistanceUnit::Pixels,
       per_pixel("um", 2),
       Language::Japanese},
      {{"vantor", "--scale", "1,5m"},
       ",",
       false,
       DistanceUnit::Pixels,
       per_pixel("m", 1.5),
       Language::Japanese},
      {{"vantor", "--scale", "1.5m"},
       ",",
       false,
       DistanceUnit::Pixels,
       per_pixel("m", 1.5),
       Language::Japanese},
      {{"vantor", "--scale", "1.5.2mm"}, ".", true, {}, {}, {}},
      {{"vantor", "--scale", "0mm"}, ".", true, {}, {}, {}},
      {{"vantor", "--scale", "-1mm"}, ".", true, {}, {}, {}},
      {{"vantor", "--scale", "mm"}, ".", true, {}, {}, {}},
      {{"vantor", "--scale", "0.5"}, ".", true, {}, {}, {}},
      {{"vantor", "--scale", "1ninechars"}, ".", true, {}, {}, {}},
      {{"vantor", "--scale", "1m m"}, ".", true, {}, {}, {}},
      {{"vantor", "--unit", "mm", "--scale", "1mm"}, ".", true, {}, {}, {}},
      {{"vantor", "--language", "en"},
       ".",
       false,
       DistanceUnit::Pixels,
       std::nullopt,
       Language::English},
      {{"vantor", "--language=ja"},
       ".",
       false,
       DistanceUnit::Pixels,
       std::nullopt,
       Language::Japanese},
      {{"vantor", "--language", "fr"}, ".", true, {}, {}, {}},
      {{"vantor", "--language", ""}, ".", true, {}, {}, {}},
      {{"vantor", "--language", "en", "--scale", "3in"},
       ".",
       false,
       DistanceUnit::Pixels,
       per_pixel("in", 3),
       Language::English},
      // The last --unit, --scale or --language counts.
      {{"vantor", "--unit=mm", "--unit=in"},
       ".",
       false,
       DistanceUnit::Inches,
       std::nullopt,
       Language::Japanese},
      {{"vantor", "--unit=cm", "--unit=mm"},
       ".",
       false,
       DistanceUnit::Millimetres,
       std::nullopt,
       Language::Japanese},
      {{"vantor", "--scale", "1mm", "--scale", "2in"},
       ".",
       false,
       DistanceUnit::Pixels,
       per_pixel("in", 2),
       Language::Japanese},
      {{"vantor", "--language=en", "--language=ja"},
       ".",
       false,
       DistanceUnit::Pixels,
       std::nullopt,
       Language::Japanese},
      // A decimal symbol of two bytes (U+066B).
      {{"vantor", "--scale",
        "1\xD9\xAB"
        "5mm"},
       "\xD9\xAB",
       false,
       DistanceUnit::Pixels,
       per_pixel("mm", 1.5),
       Language::Japanese},
      // A unit name counts characters, a byte that is no UTF-8 reading as U+FFFD.
      {{"vantor", "--scale", "1\xC2\xB5m"},
       ".",
       false,
       DistanceUnit::Pixels,
       per_pixel("\xC2\xB5m", 1),
       Language::Japanese},
      {{"vantor", "--scale", "1\x80"},
       ".",
       false,
       DistanceUnit::Pixels,
       per_pixel("\xEF\xBF\xBD", 1),
       Language::Japanese},
      {{"vantor", "--scale", "1mmmmmmmm\x80"}, ".", true, {}, {}, {}},
      // --help and --version do not stop the checks.
      {{"vantor", "--help", "--unit", "cm"}, ".", true, {}, {}, {}},
      {{"vantor", "-v", "--language", "fr"}, ".", true, {}, {}, {}},
  };
  for (const Case& c : cases) {
    // The separator belongs in the trace because it is an input of the row that the joined
    // arguments don't show.
    SCOPED_TRACE(Joined(c.arguments) + " separator " + c.separator);
    const app::CommandLine line = app::ParseCommandLine(c.arguments, c.separator);
    if (c.refused) {
      EXPECT_EQ(line.action, Action::Refuse);
      EXPECT_FALSE(line.error.empty());
      EXPECT_EQ(line.error.find('\n'), std::string::npos);
      // Skips the comparisons below, whose expected values are mere fillers in a refused row.
      continue;
    }
    // Streams the error so that a line refused by mistake shows the parser's reason in the test
    // output.
    EXPECT_EQ(line.action, Action::Run) << line.error;
    EXPECT_EQ(line.unit, c.unit);
    // Compares two optionals, so rows with std::nullopt also check that no scale appears when
    // --scale was not given.
    EXPECT_EQ(line.scale, c.scale);
    EXPECT_EQ(line.language, c.language);
  }
}

// The name ends before "=", so "--bogus=1" is reported as '--bogus' and "--=1" as '--'. Names are
// case-sensitive, as "--HELP" shows. In {"-xh", "-x"} the group alone would give 'x', but the
// separate "-x" makes the message name '-x'.
TEST(CommandLineTest, AnUnknownOptionIsNamedAsTheUserWroteIt) {
  const struct {
    Arguments arguments;
    std::string error;
  } cases[] = {
      {{"vantor", "--bogus"}, "Unknown option '--bogus'."},
      {{"vantor", "--bogus=1"}, "Unknown option '--bogus'."},
      {{"vantor", "-x"}, "Unknown option '-x'."},
      {{"vantor", "--monitor", "HDMI-1", "-q"}, "Unknown option '-q'."},
      {{"vantor", "--HELP"}, "Unknown option '--HELP'."},
      {{"vantor", "---x"}, "Unknown option '---x'."},
      {{"vantor", "--=1"}, "Unknown option '--'."},
      {{"vantor", "--\xFF"}, "Unknown option '--\xEF\xBF\xBD'."},
      {{"vantor", "--\xF0\x9F\x98\x80"}, "Unknown option '--\xF0\x9F\x98\x80'."},
      // In a group of letters the first unknown one is named alone, without its dash, unless an
      // argument is that letter after one or two dashes.
      {{"vantor", "-monitor", "HDMI-1"}, "Unknown option 'm'."},
      {{"vantor", "-hx"}, "Unknown option 'x'."},
      {{"vantor", "-xh", "-x"}, "Unknown option '-x'."},
      // A character beyond U+FFFF counts as two letters, each named U+FFFD.
      {{"vantor", "-\xF0\x9F\x98\x80"}, "Unknown option '\xEF\xBF\xBD'."},
      // An unknown option comes before every other fault.
      {{"vantor", "--bogus", "--monitor"}, "Unknown option '--bogus'."},
      {{"vantor", "stray", "--bogus"}, "Unknown option '--bogus'."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.arguments));
    // Compares the whole message, so a change in quoting or punctuation fails here as well as a
    // wrong option name.
    EXPECT_EQ(app::ParseCommandLine(c.arguments).error, c.error);
  }
}

// Fixes the order in which faults are reported as well as the texts. For "--help=1 --monitor" the
// lacking value is named, not the unexpected one. Among stray arguments the first is named,
// whereas among unexpected values the last is. "--help --monitor=" is still refused for the empty
// name.
TEST(CommandLineTest, EachRefusalSaysWhy) {
  // Starts with the quote that closes the value, so a row supplies only the opening: "Bad scale
  // '0mm" + bad_scale gives "Bad scale '0mm': give a positive amount" and so on.
  const std::string bad_scale =
      "': give a positive amount and a unit name of 1 to 8 characters, such as 0.25mm.";
  // The error is a std::string, not a const char*, because the scale rows build theirs by
  // concatenation.
  const struct {
    Arguments arguments;
    std::string error;
  } cases[] = {
      {{"vantor", "--monitor"}, "Missing value after '--monitor'."},
      {{"vantor", "--scale"}, "Missing value after '--scale'."},
      {{"vantor", "--help=1"}, "Unexpected value after '--help'."},
      {{"vantor", "-h=1"}, "Unexpected value after '-h'."},
      {{"vantor", "-hv=1"}, "Unexpected value after '-hv'."},
      // Of several bad values the last is named.
      {{"vantor", "--help=1", "--version=2"}, "Unexpected value after '--version'."},
      {{"vantor", "--help=1", "--monitor"}, "Missing value after '--monitor'."},
      {{"vantor", "stray", "other"}, "Unexpected argument 'stray'."},
      {{"vantor", "-"}, "Unexpected argument '-'."},
      {{"vantor", "--", "--help"}, "Unexpected argument '--help'."},
      {{"vantor", ""}, "Unexpected argument ''."},
      {{"vantor", "--monitor="}, "The monitor's name is empty."},
      {{"vantor", "--monitor", ""}, "The monitor's name is empty."},
      {{"vantor", "--unit", "cm"}, "Unknown unit 'cm': use px, mm or in."},
      {{"vantor", "--unit="}, "Unknown unit '': use px, mm or in."},
      {{"vantor", "--unit", "mm", "--scale", "1mm"},
       "--unit and --scale cannot be given together."},
      {{"vantor", "--scale", "0mm"}, "Bad scale '0mm" + bad_scale},
      // The value is quoted as it stands, whatever it holds.
      {{"vantor", "--scale", "%1"}, "Bad scale '%1" + bad_scale},
      {{"vantor", "--unit", "\xE2\x82"},
       "Unknown unit '\xEF\xBF\xBD\xEF\xBF\xBD': use px, mm or in."},
      {{"vantor", "--language", "fr"}, "Unknown language 'fr': use ja or en."},
      {{"vantor", "--help", "--monitor="}, "The monitor's name is empty."},
      {{}, "The command line lacks the program's name."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.arguments));
    // Uses the one-argument call, so the scale messages are checked with the default decimal
    // symbol.
    const app::CommandLine line = app::ParseCommandLine(c.arguments);
    EXPECT_EQ(line.action, Action::Refuse);
    EXPECT_EQ(line.error, c.error);
  }
}

}  // namespace
}  // namespace app_test
