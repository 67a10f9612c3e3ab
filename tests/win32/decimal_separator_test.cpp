#include "win32/services/locale_decimal_separator.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Sets the user's decimal symbol for one test, through the system's regional settings, and puts
// the one before back afterwards.
class UserDecimalSymbol : public ::testing::Test {
 protected:
  void SetUp() override {
    std::array<wchar_t, 8> saved{};
    ASSERT_GT(GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, saved.data(),
                              static_cast<int>(saved.size())),
              0);
    saved_ = saved.data();
  }
  void TearDown() override { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_.c_str()); }

  static bool Use(const wchar_t* symbol) {
    return SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol) != 0;
  }

 private:
  std::wstring saved_;
};

TEST_F(UserDecimalSymbol, OneCharacterIsTaken) {
  ASSERT_TRUE(Use(L","));
  EXPECT_EQ(win32::ReadLocaleDecimalSeparator(), U',');
}

TEST_F(UserDecimalSymbol, CharacterOutsideAsciiIsTaken) {
  ASSERT_TRUE(Use(L"\u066B"));  // Arabic decimal separator
  EXPECT_EQ(win32::ReadLocaleDecimalSeparator(), U'\u066B');
}

TEST_F(UserDecimalSymbol, LongerSymbolGivesPoint) {
  ASSERT_TRUE(Use(L",,"));
  EXPECT_EQ(win32::ReadLocaleDecimalSeparator(), U'.');
}

}  // namespace
