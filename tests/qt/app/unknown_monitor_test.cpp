#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "qt/services/qt_monitor.h"

namespace app_test {
namespace {

// `--monitor NAME` with a name that no monitor has: the program refuses it and lists the names.
TEST(CommandLineTest, AnUnknownMonitorIsRefusedWithTheNamesThereAre) {
  const QStringList names{"eDP-1", "HDMI-1"};
  EXPECT_FALSE(qt::UnknownMonitorError("HDMI-1", names).has_value());
  EXPECT_EQ(qt::UnknownMonitorError("hdmi-1", names).value_or(""),
            "vantor: no monitor is named \"hdmi-1\"; the monitors are: eDP-1, HDMI-1");
}

}  // namespace
}  // namespace app_test
