// LoadServices under the Qt platform that QT_QPA_PLATFORM names: CTest runs this program once
// offscreen and once on a virtual X display.
#include "qt/services/load_services.h"

#include <gtest/gtest.h>

#include <vector>

#include <QGuiApplication>

#include "qt/services/executable_version_source.h"
#include "platform/null_services.h"
#include "qt/services/null_x_services.h"
#include "qt/services/x11_cursor_position.h"
#include "qt/services/x11_font_resolution.h"
#include "qt/services/x11_screen_reader.h"
#include "qt/services/x11_window_system.h"

namespace qt {
namespace {

template <typename Wanted, typename Service>
bool Is(const std::unique_ptr<Service>& service) {
  return dynamic_cast<const Wanted*>(service.get()) != nullptr;
}

TEST(LoadServicesTest, PicksX11OnXcbAndTheNullServicesElsewhere) {
  const bool on_x11 = QGuiApplication::platformName() == QLatin1String("xcb");
  const Services services = LoadServices();
  EXPECT_EQ(Is<X11WindowSystem>(services.window_system), on_x11);
  EXPECT_EQ(Is<X11CursorPosition>(services.cursor), on_x11);
  EXPECT_EQ(Is<X11FontResolution>(services.font_resolution), on_x11);
  EXPECT_EQ(Is<NullWindowSystem>(services.window_system), !on_x11);
  EXPECT_EQ(Is<platform::NullCursorPosition>(services.cursor), !on_x11);
  EXPECT_EQ(Is<NullFontResolution>(services.font_resolution), !on_x11);
  // On any platform the version information is the executable's own.
  EXPECT_TRUE(Is<ExecutableVersionSource>(services.version));
  EXPECT_TRUE(services.version->Read().has_value());
}

// On X11 the root window is read, and the X server here lets it be; in a Wayland session, or
// without X11, the screen counts as unreadable, and says why.
TEST(LoadServicesTest, TheScreenIsReadOnX11OutsideAWaylandSession) {
  const bool on_x11 = QGuiApplication::platformName() == QLatin1String("xcb");
  const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
  qunsetenv("WAYLAND_DISPLAY");
  Services services = LoadServices();
  EXPECT_EQ(Is<X11ScreenReader>(services.screen_reader), on_x11);
  EXPECT_EQ(services.screen_reader->Availability(),
            on_x11 ? platform::ScreenReader::Refusal::None : platform::ScreenReader::Refusal::NoScreen);
  if (on_x11) {
    std::vector<core::Colour> pixels;
    ASSERT_TRUE(services.screen_reader->Read({-2, -2, 4, 3}, pixels));
    EXPECT_EQ(pixels.size(), 12u);
    EXPECT_EQ(pixels[0], 0u) << "off the screen reads black";
  }
  qputenv("WAYLAND_DISPLAY", "wayland-0");
  services = LoadServices();
  EXPECT_EQ(services.screen_reader->Availability(), platform::ScreenReader::Refusal::Wayland);
  std::vector<core::Colour> pixels;
  EXPECT_FALSE(services.screen_reader->Read({0, 0, 1, 1}, pixels));
  if (wayland.isNull()) {
    qunsetenv("WAYLAND_DISPLAY");
  } else {
    qputenv("WAYLAND_DISPLAY", wayland);
  }
}

}  // namespace
}  // namespace qt

// Unless QT_QPA_PLATFORM names a platform it runs offscreen, also when CTest lists its tests.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
