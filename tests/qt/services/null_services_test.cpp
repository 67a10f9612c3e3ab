/*
 * Checks that the null services answer with neutral values and accept calls without effect, and
 * that LoadServices picks them when no Qt GUI application exists. The services are made once per
 * test and shared by the cases, whose lambdas capture them by reference.
 */
#include "platform/null_services.h"
#include "qt/services/null_x_services.h"

#include <gtest/gtest.h>

#include <functional>

#include "qt/services/load_services.h"

namespace qt {
namespace {

TEST(NullServicesTest, DoNothingAndAnswerNeutralValues) {
  NullWindowSystem windows;
  platform::NullKeyboardState keyboard;
  platform::NullCursorPosition cursor;
  NullFontResolution fonts;
  platform::NullVersionSource version;
  struct Case {
    const char* service;
    std::function<bool()> neutral;
  };
  const Case cases[] = {
      {"window system: shapes and restacks no window, not even one that does not exist",
       [&] {
         // Neither call returns anything to compare, so the case passes once both have come back,
         // even for window numbers that belong to no window of this program.
         windows.SetShape(0, {{0, 0, 10, 10}}, qt::ShapeParts::Both);
         windows.SetStayOnTop(0xFFFFFFFF, true);
         return true;
       }},
      {"keyboard state: no key is down",
       [&] {
         // One key reported as down is enough to fail the case.
         for (platform::Key key : {platform::Key::Shift, platform::Key::Control, platform::Key::Left, platform::Key::Up, platform::Key::Right, platform::Key::Down}) {
           if (keyboard.IsDown(key)) return false;
         }
         return true;
       }},
      {"cursor position: the screen's origin", [&] { return cursor.Position() == core::Point{}; }},
      {"font resolution: Xft.dpi is not set", [&] { return !fonts.XftDpi().has_value(); }},
      {"version source: no version information", [&] { return !version.Read().has_value(); }},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.neutral()) << c.service;
}

// This program makes no Qt GUI application, so there is no X connection to share.
TEST(LoadServicesTest, PicksTheNullServicesWithoutAQtGuiApplication) {
  // The casts give null for any other type, so each service is checked by the class behind its
  // interface.
  const Services services = LoadServices();
  EXPECT_NE(dynamic_cast<const NullWindowSystem*>(services.window_system.get()), nullptr);
  EXPECT_NE(dynamic_cast<const platform::NullCursorPosition*>(services.cursor.get()), nullptr);
  EXPECT_NE(dynamic_cast<const NullFontResolution*>(services.font_resolution.get()), nullptr);
  // For the version source it matters here just that there is one.
  ASSERT_NE(services.version, nullptr);
}

}  // namespace
}  // namespace qt
