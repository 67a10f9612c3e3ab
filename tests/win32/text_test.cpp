/*
 * Checks the conversions between UTF-8 and UTF-16 in both directions, and the trimming of white
 * space. Neither conversion may fail: unreadable input turns into U+FFFD and its neighbours
 * survive.
 */
#include "win32/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf16Conversion, EmptyStaysEmpty) {
  EXPECT_EQ(win32::ToUtf16(""), L"");
  EXPECT_EQ(win32::ToUtf8(L""), "");
}

TEST(Utf16Conversion, RoundTripsAsciiAndJapanese) {
  const std::string text = "Vantor V1.0.0.1 使い方「＋マーク」キャンセル";
  const std::wstring wide = win32::ToUtf16(text);
  EXPECT_EQ(wide,
            L"Vantor V1.0.0.1 \u4F7F\u3044\u65B9\u300C\uFF0B\u30DE\u30FC\u30AF\u300D"
            L"\u30AD\u30E3\u30F3\u30BB\u30EB");
  EXPECT_EQ(win32::ToUtf8(wide), text);
}

TEST(Utf16Conversion, CharacterBeyondTheBmpIsASurrogatePair) {
  const std::string grinning = "\xF0\x9F\x98\x80";  // U+1F600
  // U+1F600 less 0x10000 is 0xF600; its upper ten bits, 0x3D, give 0xD83D and its lower ten,
  // 0x200, give 0xDE00.
  const std::wstring wide = win32::ToUtf16("a" + grinning + "b");
  ASSERT_EQ(wide.size(), 4u);
  EXPECT_EQ(wide[1], static_cast<wchar_t>(0xD83D));
  EXPECT_EQ(wide[2], static_cast<wchar_t>(0xDE00));
  EXPECT_EQ(win32::ToUtf8(wide), "a" + grinning + "b");
}

TEST(Utf16Conversion, KeepsEmbeddedNul) {
  // The explicit length is needed, because construction from a bare literal would stop at the NUL.
  const std::string text("a\0b", 3);
  EXPECT_EQ(win32::ToUtf16(text), std::wstring(L"a\0b", 3));
  EXPECT_EQ(win32::ToUtf8(std::wstring(L"a\0b", 3)), text);
}

// Ill-formed UTF-8 never fails: what cannot be read becomes U+FFFD, the rest is kept.
TEST(Utf16Conversion, IllFormedUtf8BecomesReplacementCharacters) {
  // In order: a sequence cut short, a byte UTF-8 never uses, an overlong slash and an encoded
  // surrogate.
  for (const std::string bad : {"\xE2\x82", "\xFF", "\xC0\xAF", "\xED\xA0\x80"}) {
    const std::wstring wide = win32::ToUtf16("x" + bad + "y");
    // How many replacements one bad sequence yields is left open; there must be at least one.
    ASSERT_GE(wide.size(), 3u) << bad;
    EXPECT_EQ(wide.front(), L'x');
    EXPECT_EQ(wide.back(), L'y');
    for (std::size_t i = 1; i + 1 < wide.size(); ++i) {
      EXPECT_EQ(wide[i], static_cast<wchar_t>(0xFFFD)) << bad;
    }
  }
}

TEST(Utf16Conversion, UnpairedSurrogateBecomesReplacementCharacter) {
  EXPECT_EQ(win32::ToUtf8(std::wstring(1, static_cast<wchar_t>(0xD800)) + L"z"), "\xEF\xBF\xBDz");
  EXPECT_EQ(win32::ToUtf8(L"a" + std::wstring(1, static_cast<wchar_t>(0xDC00))), "a\xEF\xBF\xBD");
}

TEST(Trimmed, DropsUnicodeWhiteSpaceAtBothEnds) {
  EXPECT_EQ(win32::Trimmed(L"\u3000 \t12.5\u00A0\r\n\u2003"), L"12.5");
  // White space between other characters stays.
  EXPECT_EQ(win32::Trimmed(L"1 2"), L"1 2");
  EXPECT_EQ(win32::Trimmed(L" \u0085\u2028\u2029\u202F\u205F\u1680\v\f"), L"");
}

TEST(Trimmed, KeepsWhatIsNotWhiteSpace) {
  // Zero width space and the byte order mark are not white space.
  EXPECT_EQ(win32::Trimmed(L"\u200B5\uFEFF"), L"\u200B5\uFEFF");
}

}  // namespace
