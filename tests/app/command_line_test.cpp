#include "app/command_line.h"

#include <gtest/gtest.h>

#include "platform/qt_monitor.h"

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
  EXPECT_FALSE(platform::UnknownMonitorError("HDMI-1", names).has_value());
  EXPECT_EQ(platform::UnknownMonitorError("hdmi-1", names).value_or(""),
            "vantor: no monitor is named \"hdmi-1\"; the monitors are: eDP-1, HDMI-1");
}

}  // namespace
}  // namespace app_test
