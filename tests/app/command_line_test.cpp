#include "app/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "qt/services/qt_monitor.h"

namespace app_test {
namespace {

using Action = app::CommandLine::Action;

TEST(CommandLineTest, ReadsTheOptions) {
  struct Case {
    QStringList arguments;
    Action action;
    QString monitor;
  };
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const app::CommandLine line = app::ParseCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action);
    if (c.action == Action::Run) {
      EXPECT_EQ(line.monitor, c.monitor);
    }
    if (c.action == Action::Refuse) {
      EXPECT_FALSE(line.error.isEmpty());
      EXPECT_FALSE(line.error.contains('\n'));
    }
  }
}

TEST(CommandLineTest, ReadsTheUnitTheScaleAndTheLanguage) {
  struct Case {
    QStringList arguments;
    std::string separator;
    bool refused;
    app::StartUnit unit;
    std::optional<units::LengthScale> scale;
    core::Language language;
  };
  using core::Language;
  using app::StartUnit;
  const auto per_pixel = [](std::string unit, double amount) {
    return units::UniformScale(std::move(unit), amount, 1.0);
  };
  const Case cases[] = {
      {{"vantor"}, ".", false, StartUnit::Pixels, std::nullopt, Language::Japanese},
      {{"vantor", "--unit", "px"}, ".", false, StartUnit::Pixels, std::nullopt, Language::Japanese},
      {{"vantor", "--unit", "mm"},
       ".",
       false,
       StartUnit::Millimetres,
       std::nullopt,
       Language::Japanese},
      {{"vantor", "--unit=in"}, ".", false, StartUnit::Inches, std::nullopt, Language::Japanese},
      {{"vantor", "--unit", "cm"}, ".", true, {}, {}, {}},
      {{"vantor", "--unit", "MM"}, ".", true, {}, {}, {}},
      {{"vantor", "--unit"}, ".", true, {}, {}, {}},
      {{"vantor", "--scale", "0.5mm"},
       ".",
       false,
       StartUnit::Pixels,
       per_pixel("mm", 0.5),
       Language::Japanese},
      {{"vantor", "--scale=2um"},
       ".",
       false,
       StartUnit::Pixels,
       per_pixel("um", 2),
       Language::Japanese},
      {{"vantor", "--scale", "1,5m"},
       ",",
       false,
       StartUnit::Pixels,
       per_pixel("m", 1.5),
       Language::Japanese},
      {{"vantor", "--scale", "1.5m"},
       ",",
       false,
       StartUnit::Pixels,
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
       StartUnit::Pixels,
       std::nullopt,
       Language::English},
      {{"vantor", "--language=ja"},
       ".",
       false,
       StartUnit::Pixels,
       std::nullopt,
       Language::Japanese},
      {{"vantor", "--language", "fr"}, ".", true, {}, {}, {}},
      {{"vantor", "--language", ""}, ".", true, {}, {}, {}},
      {{"vantor", "--language", "en", "--scale", "3in"},
       ".",
       false,
       StartUnit::Pixels,
       per_pixel("in", 3),
       Language::English},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString() + " separator " + c.separator);
    const app::CommandLine line = app::ParseCommandLine(c.arguments, c.separator);
    if (c.refused) {
      EXPECT_EQ(line.action, Action::Refuse);
      EXPECT_FALSE(line.error.isEmpty());
      EXPECT_FALSE(line.error.contains('\n'));
      continue;
    }
    EXPECT_EQ(line.action, Action::Run) << line.error.toStdString();
    EXPECT_EQ(line.unit, c.unit);
    EXPECT_EQ(line.scale, c.scale);
    EXPECT_EQ(line.language, c.language);
  }
}

TEST(CommandLineTest, AnUnknownOptionIsNamedAsTheUserWroteIt) {
  const struct {
    QStringList arguments;
    QString error;
  } cases[] = {
      {{"vantor", "--bogus"}, "Unknown option '--bogus'."},
      {{"vantor", "--bogus=1"}, "Unknown option '--bogus'."},
      {{"vantor", "-x"}, "Unknown option '-x'."},
      {{"vantor", "--monitor", "HDMI-1", "-q"}, "Unknown option '-q'."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    EXPECT_EQ(app::ParseCommandLine(c.arguments).error, c.error);
  }
}

TEST(CommandLineTest, AnUnknownMonitorIsRefusedWithTheNamesThereAre) {
  const QStringList names{"eDP-1", "HDMI-1"};
  EXPECT_FALSE(qt::UnknownMonitorError("HDMI-1", names).has_value());
  EXPECT_EQ(qt::UnknownMonitorError("hdmi-1", names).value_or(""),
            "vantor: no monitor is named \"hdmi-1\"; the monitors are: eDP-1, HDMI-1");
}

}  // namespace
}  // namespace app_test
