/*
 * Reads back the icon and manifest resources of the running executable, and checks the text that
 * answers an unknown monitor name. A null module stands for the executable itself, and each
 * resource is found, loaded and locked in that order; the locked pointer needs no release.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32/services/win32_monitor.h"

// This test program embeds the program's own resource script.
namespace {

// The icon's directory names one PNG image of each size; the system picks it for that size.
TEST(ProgramIcon, DirectoryNamesAnImageOfEverySize) {
  // Type 14 is RT_GROUP_ICON, the directory; type 3 below is RT_ICON, one image.
  HRSRC group = FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14));
  ASSERT_NE(group, nullptr);
  auto* directory = static_cast<BYTE*>(LockResource(LoadResource(nullptr, group)));
  int number = 1;
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    // Ties image ids to the order of sizes: 16 must give 1, 24 gives 2, and so on to 7 for 256.
    EXPECT_EQ(LookupIconIdFromDirectoryEx(directory, TRUE, size, size, LR_DEFAULTCOLOR), number)
        << size;
    HRSRC image = FindResourceW(nullptr, MAKEINTRESOURCEW(number), MAKEINTRESOURCEW(3));
    ASSERT_NE(image, nullptr) << size;
    const auto* bytes =
        static_cast<const unsigned char*>(LockResource(LoadResource(nullptr, image)));
    // A PNG file opens with the byte 0x89, so its letters start at offset 1.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes) + 1, 3), "PNG") << size;
    ++number;
  }
}

TEST(ApplicationManifest, AsksForPerMonitorAwarenessAndCommonControls) {
  HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  ASSERT_NE(found, nullptr);
  const auto* bytes = static_cast<const char*>(LockResource(LoadResource(nullptr, found)));
  // Resource data has no terminating NUL, so the length must come from SizeofResource.
  const std::string manifest(bytes, SizeofResource(nullptr, found));
  EXPECT_NE(manifest.find("<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/"
                          "WindowsSettings\">PerMonitorV2</dpiAwareness>"),
            std::string::npos);
  EXPECT_NE(manifest.find(">true/pm</dpiAware>"), std::string::npos);
  EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
            std::string::npos);
}

TEST(UnknownMonitorError, ListsTheMonitorsForAnUnknownName) {
  const std::vector<std::string> names = {"\\\\.\\DISPLAY1", "\\\\.\\DISPLAY2"};
  // A listed name gives no error at all.
  EXPECT_FALSE(win32::UnknownMonitorError("\\\\.\\DISPLAY2", names).has_value());
  EXPECT_EQ(win32::UnknownMonitorError("?", names),
            "vantor: no monitor is named \"?\"; the monitors are: \\\\.\\DISPLAY1, "
            "\\\\.\\DISPLAY2");
}

}  // namespace
