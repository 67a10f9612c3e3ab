// The table generator on sample.ts, a file that holds what Qt's tools write and a hand may add.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>

namespace i18n_sample {
// Generated from sample.ts (vantor_add_translation_table without a header).
std::optional<std::string_view> SampleText(std::string_view context,
                                           std::string_view source) noexcept;
}  // namespace i18n_sample

namespace {

using i18n_sample::SampleText;

TEST(TranslationTableTest, DecodesTheFileAsXmlAndKeepsEveryByteOfTheText) {
  struct Message {
    std::string_view context;
    std::string_view source;
    std::string_view translation;
  };
  constexpr std::array<Message, 9> kMessages = {{
      {"Text", "5 < 6 && 7 > 6", "\"both\" & 'either'"},
      {"Text", "&lt; は実体のまま", "&gt; stays an entity"},  // each '&' is decoded once
      {"Text", "参照ABαα☺😀", "refs AB α α ☺ 😀"},              // one to four bytes of UTF-8
      {"Text", "二行の\n原文", "Two\nlines"},
      {"Text", "  前後に空白\t", "\tspaces and tabs  "},
      {"Text", "制御文字\x1b", "CR\r, CR\rLF\n"},  // <byte value="..."/> and &#13;
      {"Text", "C++ と CMake の危険",
       R"x(C:\new\x41 "q" )" R"(raw)" ??= ; [[x]] ${VAR} @VAR@ é1 é\ \)x"},
      {"Text", "キャンセル", "Cancel"},
      {"Other & more", "キャンセル", "Never mind"},
  }};
  for (const Message& message : kMessages) {
    EXPECT_EQ(SampleText(message.context, message.source), message.translation)
        << message.context << " / " << message.source;
  }
}

TEST(TranslationTableTest, LeavesOutWhatIsNotTranslated) {
  for (std::string_view source : {"未完成", "未訳", "消えた", "廃止", "空の訳"}) {
    EXPECT_EQ(SampleText("Text", source), std::nullopt) << source;
  }
}

}  // namespace
