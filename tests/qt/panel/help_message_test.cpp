/*
 * Checks the help message: its exact text, the version put into it, and what happens when the
 * version cannot be found. A fake source supplies the version resource and scripted dialogs record
 * what is shown. The lookup comes before the dialog, so a failed one throws and nothing appears.
 */
#include "panel/help_message.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/failure.h"
#include "tests/doubles/platform_doubles.h"
#include "tests/doubles/scripted_dialogs.h"

namespace {

// The strings are nested, block first and key second; the index operators create both levels.
platform::VersionResource ResourceWith(const std::string& block, const std::string& key,
                                       const std::string& value) {
  platform::VersionResource resource;
  resource.string_blocks[block][key] = value;
  return resource;
}

TEST(HelpMessageTest, TextIsTheExactUsageTextWithLfCrBreaks) {
  // The text is compared byte for byte. Each break is LF and then CR, the reverse of the usual
  // Windows order, and the last line has none.
  const std::string expected =
      "Vantor V1.0.0.1   (Orbimeter)\n\r"
      "-----------------------------------------------\n\r"
      "使い方\n\r"
      "-----------------------------------------------\n\r"
      "座標、距離の単位はピクセル。\n\r"
      "「＋マーク」移動ポイントは O、A、B の3点\n\r"
      " \n\r"
      "「＋マーク」をドラッグ移動\n\r"
      " \n\r"
      "一度「＋マーク」をクリックしてから\n\r"
      "キーボードの矢印キーで移動\n\r"
      " \n\r"
      "Shiftキー押しながらで3点同時移動\n\r"
      " \n\r"
      "ポイントA、Bにおいて\n\r"
      "Ctrltキー押しながらでポイントOと2点同時移動";
  EXPECT_EQ(panel::HelpText("1.0.0.1"), expected);
}

TEST(HelpMessageTest, ShowsTheTextWithTheVersionReadAfreshEachTime) {
  doubles::FakeVersionSource source;
  source.resource = ResourceWith("041103A4", "FileVersion", "1.0.0.1");
  platform::ScriptedDialogs dialogs;

  panel::ShowHelp(dialogs, source, "Vantor");
  source.resource = ResourceWith("041103A4", "FileVersion", "2.3.4.5");
  panel::ShowHelp(dialogs, source, "Vantor");

  EXPECT_EQ(source.read_count, 2);
  ASSERT_EQ(dialogs.calls().size(), 2u);
  EXPECT_EQ(dialogs.calls()[0].kind, platform::ScriptedDialogs::Kind::Message);
  EXPECT_EQ(dialogs.calls()[0].caption, "Vantor");
  EXPECT_EQ(dialogs.calls()[0].text, panel::HelpText("1.0.0.1"));
  EXPECT_EQ(dialogs.calls()[1].text, panel::HelpText("2.3.4.5"));
}

TEST(HelpMessageTest, VersionTextEndsAtItsTerminatingNul) {
  doubles::FakeVersionSource source;
  // The length of 9 is seven characters and two NULs. It has to be given, since a string built
  // from the bare literal would already stop at the first NUL.
  source.resource = ResourceWith("041103A4", "FileVersion", std::string("1.0.0.1\0\0", 9));
  EXPECT_EQ(panel::GetFileVersionText(source), "1.0.0.1");
}

// An empty resource stands for a program with no version information at all.
struct LookupFailure {
  const char* what;
  std::optional<platform::VersionResource> resource;
  const char* message;
};

TEST(HelpMessageTest, FailedLookupRaisesTheAssertionAndShowsNoMessage) {
  // A missing resource fails at an earlier check than a missing string, hence 129 against 132. A
  // missing block and a missing key end in the same message.
  const LookupFailure cases[] = {
      {"no version information", std::nullopt, "アサートの? (Unit1, 129 行)"},
      {"block of another language", ResourceWith("040904B0", "FileVersion", "1.0.0.1"),
       "アサートの? (Unit1, 132 行)"},
      {"block without FileVersion", ResourceWith("041103A4", "ProductVersion", "1.0.0.0"),
       "アサートの? (Unit1, 132 行)"},
  };
  for (const LookupFailure& c : cases) {
    SCOPED_TRACE(c.what);
    doubles::FakeVersionSource source;
    source.resource = c.resource;
    platform::ScriptedDialogs dialogs;
    try {
      panel::ShowHelp(dialogs, source, "Vantor");
      // Reached only if ShowHelp returns; without it, a lookup that raised nothing would skip the
      // checks in the handler unnoticed.
      ADD_FAILURE() << "no failure raised";
    } catch (const core::Failure& failure) {
      EXPECT_EQ(failure.kind(), core::FailureKind::Assertion);
      EXPECT_EQ(failure.message(), c.message);
    }
    EXPECT_TRUE(dialogs.calls().empty());
  }
}

}  // namespace
