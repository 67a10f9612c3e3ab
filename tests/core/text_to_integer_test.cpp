#include <gtest/gtest.h>

#include <string>

#include "core/text.h"

namespace core {
namespace {

using namespace std::string_literals;

TEST(TextToInteger, ReadsTheAcceptedForms) {
  const struct {
    std::string text;
    std::int32_t value;
  } cases[] = {
      {"  42", 42},
      {"+42", 42},
      {"-42", -42},
      {"0042", 42},
      {"0", 0},
      {"-0", 0},
      {"$1F", 31},
      {"0x1f", 31},
      {"X1F", 31},
      {"x1f", 31},
      {"0X1F", 31},
      {"-$10", -16},
      {"+$10", 16},
      {"$FFFFFFFF", -1},
      {"$80000000", INT32_MIN},
      {"-$80000000", INT32_MIN},
      {"-$FFFFFFFF", 1},
      {"$0000000000000012", 18},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"-00000000002147483648", INT32_MIN},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextToInteger(c.text, 10), c.value) << '"' << c.text << '"';
  }
}

TEST(TextToInteger, GivesTheDefaultForEveryOtherText) {
  const std::string cases[] = {
      "",
      " ",
      "  ",
      "42 ",
      "$100000000",
      "2147483648",
      "-2147483649",
      "99999999999999999999",
      "12.5",
      "1e3",
      "--5",
      "+",
      "-",
      "0x",
      "$",
      "x",
      "-0x",
      "1,000",
      "+ 5",
      "\t5",
      "5\n",
      "$-1",
      "0x-1",
      "$ 1",
      "1 2",
      "00x1",
      "0xg",
      "$1F ",
      "4\0"s
      "2",
      "\xef\xbc\x91",
  };
  for (const std::string& text : cases) {
    // Two defaults tell a rejected text from one that happens to denote the default.
    EXPECT_EQ(TextToInteger(text, 10), 10) << '"' << text << '"';
    EXPECT_EQ(TextToInteger(text, -3), -3) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace core
