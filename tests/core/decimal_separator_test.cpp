#include <gtest/gtest.h>

#include <string>

#include "core/text.h"
#include "tests/core/decimal_separator_guard.h"

namespace core {
namespace {

TEST(DecimalSeparator, IsOneCharacterHeldAsUtf8) {
  const struct {
    char32_t separator;
    std::string text;
  } cases[] = {
      {U'.', "."},
      {U',', ","},
      {U'\u066B', "\xD9\xAB"},              // ARABIC DECIMAL SEPARATOR, as in Pashto
      {U'\u2396', "\xE2\x8E\x96"},          // DECIMAL SEPARATOR KEY SYMBOL
      {U'\U0001D7D8', "\xF0\x9D\x9F\x98"},  // a character beyond the 16-bit range
      {U'\U0010FFFF', "\xF4\x8F\xBF\xBF"},
  };
  for (const auto& c : cases) {
    const DecimalSeparatorGuard guard(c.separator);
    EXPECT_EQ(DecimalSeparator(), c.separator);
    EXPECT_EQ(DecimalSeparatorText(), c.text) << static_cast<unsigned>(c.separator);
  }
}

TEST(DecimalSeparator, FallsBackToAPointForWhatIsNoCharacter) {
  for (const char32_t invalid : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}}) {
    const DecimalSeparatorGuard guard(invalid);
    EXPECT_EQ(DecimalSeparator(), U'.') << static_cast<unsigned>(invalid);
    EXPECT_EQ(DecimalSeparatorText(), ".");
  }
}

}  // namespace
}  // namespace core
