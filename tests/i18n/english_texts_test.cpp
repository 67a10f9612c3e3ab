#include "i18n/english_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using i18n::EnglishText;

struct TsMessage {
  std::string context;
  std::string source;
  std::string translation;
  bool translated = false;  // a translation neither unfinished, vanished, obsolete nor empty
};

// The XML text `xml` with its entities decoded. Only what Qt's tools write in text is known: the
// five named entities, and no markup.
std::string Decoded(std::string_view xml) {
  static constexpr std::array<std::pair<std::string_view, char>, 5> kEntities = {
      {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}}};
  std::string text;
  while (!xml.empty()) {
    const auto entity = std::find_if(kEntities.begin(), kEntities.end(),
                                     [&](const auto& e) { return xml.starts_with(e.first); });
    if (entity != kEntities.end()) {
      text += entity->second;
      xml.remove_prefix(entity->first.size());
      continue;
    }
    if (xml[0] == '&' || xml[0] == '<') {
      ADD_FAILURE() << "this reader does not know the markup in: " << xml;
      return text;
    }
    text += xml[0];
    xml.remove_prefix(1);
  }
  return text;
}

// What lies between the first `open` at or after `at` and the next `close`; `at` moves past it.
std::optional<std::string_view> Next(std::string_view text, std::string_view open,
                                     std::string_view close, std::size_t& at) {
  const std::size_t begin = text.find(open, at);
  if (begin == std::string_view::npos) return std::nullopt;
  const std::size_t end = text.find(close, begin + open.size());
  if (end == std::string_view::npos) return std::nullopt;
  at = end + close.size();
  return text.substr(begin + open.size(), end - begin - open.size());
}

// The messages of a .ts file laid out as Qt's lupdate writes it.
std::vector<TsMessage> ReadTs(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string ts{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::erase(ts, '\r');  // XML reads CR LF as LF
  std::vector<TsMessage> messages;
  std::size_t at = 0;
  while (const std::optional<std::string_view> context = Next(ts, "<context>", "</context>", at)) {
    std::size_t in = 0;
    const std::string name = Decoded(Next(*context, "<name>", "</name>", in).value_or(""));
    while (const auto message = Next(*context, "<message>", "</message>", in)) {
      std::size_t part = 0;
      const auto source = Next(*message, "<source>", "</source>", part);
      const auto translation = Next(*message, "<translation", "</translation>", part);
      if (!source || !translation) {
        ADD_FAILURE() << "a message without source or translation: " << *message;
        continue;
      }
      const std::size_t attributes_end = translation->find('>');
      const std::string_view attributes = translation->substr(0, attributes_end);
      const std::string text = Decoded(translation->substr(attributes_end + 1));
      messages.push_back({name, Decoded(*source), text,
                          attributes.find("type=") == std::string_view::npos && !text.empty()});
    }
  }
  return messages;
}

TEST(EnglishTextsTest, GivesTheTranslationsOfTheTsFile) {
  struct Pair {
    std::string_view context;
    std::string_view source;
    std::string_view english;
  };
  constexpr std::array<Pair, 10> kPairs = {{
      {"Panel", "値を入力すると点Oが移動します", "Typing a value moves point O"},
      {"Panel", "傍心座標Ax", "Excentre Ax"},
      {"PanelMenu",
       "モニターが実際の大きさを報告しないため使えません。「既知の長さで校正」を使ってください",
       "Unavailable: the monitor reports no usable physical size. Use “Calibrate from a known "
       "length” instead"},
      {"PanelMenu", "既知の長さで校正…", "Calibrate from a known length…"},
      {"CalibrationDialog", "OAの実際の長さ（OAは %1 ピクセル）",
       "The real length of OA (OA is %1 pixels)"},
      {"DistanceUnitView", "単位: %1", "unit: %1"},
      {"HelpMessage", "「＋マーク」移動ポイントは O、A、B の3点",
       "The “+” markers you move are the 3 points O, A and B"},
      {"Dialogs", "キャンセル", "Cancel"},
      // Spaces at either end belong to the text: these are pieces of a longer message.
      {"Failure", " 型から ", " to "},
      {"Failure", "アサートの? (", "Assertion failed (unit, line: "},
  }};
  for (const Pair& pair : kPairs) {
    EXPECT_EQ(EnglishText(pair.context, pair.source), pair.english)
        << pair.context << " / " << pair.source;
  }
}

TEST(EnglishTextsTest, HasNoneForAnotherContextOrAnyOtherText) {
  EXPECT_EQ(EnglishText("Panel", "キャンセル"), std::nullopt);  // only in two other contexts
  EXPECT_EQ(EnglishText("Failure", "型から"), std::nullopt);    // without its spaces
  EXPECT_EQ(EnglishText("Panel", "傍心座標A"), std::nullopt);   // a prefix of "傍心座標Ax"
  EXPECT_EQ(EnglishText("Panel", "傍心座標Axy"), std::nullopt);
  EXPECT_EQ(EnglishText("Panel", "Angle"), std::nullopt);  // a translation is not a source
  EXPECT_EQ(EnglishText("", "角度"), std::nullopt);
  EXPECT_EQ(EnglishText("Panel", ""), std::nullopt);
  EXPECT_EQ(EnglishText("Zzz", "角度"), std::nullopt);  // after every context
}

TEST(EnglishTextsTest, FindsEveryTranslatedMessageOfTheTsFile) {
  std::ifstream file(VANTOR_EN_TS, std::ios::binary);
  const std::string ts{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::size_t closing_tags = 0;
  for (std::size_t at = ts.find("</message>"); at != std::string::npos;
       at = ts.find("</message>", at + 1)) {
    ++closing_tags;
  }
  const std::vector<TsMessage> messages = ReadTs(VANTOR_EN_TS);
  ASSERT_GE(messages.size(), 100u);
  EXPECT_EQ(messages.size(), closing_tags);  // the reader missed none
  for (const TsMessage& message : messages) {
    const std::optional<std::string_view> english = EnglishText(message.context, message.source);
    if (message.translated) {
      EXPECT_EQ(english, message.translation) << message.context << " / " << message.source;
    } else {
      EXPECT_EQ(english, std::nullopt) << message.context << " / " << message.source;
    }
  }
}

}  // namespace
