#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "qt/services/locale_decimal_separator.h"

// glibc's newlocale never frees its copy of $LOCPATH, which these tests are given to reach their
// own locales; the program itself does not set LOCPATH.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:argz_add_sep\n";
}

namespace qt {
namespace {

// Sets an environment variable for the lifetime of the object, then restores it.
class ScopedEnv {
 public:
  // An absent value unsets the variable.
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class LocaleDecimalSeparatorTest : public testing::Test {
 protected:
  // The locales are built once for the whole run by the test platform.test_locales
  // (build_test_locales.sh), which CTest runs first and whose folder it passes as LOCPATH.
  static void SetUpTestSuite() {
    if (const char* path = std::getenv("LOCPATH")) locales_ = path;
  }

  void SetUp() override {
    ASSERT_FALSE(locales_.empty()) << "LOCPATH must name the folder of the test locales";
    for (const char* name :
         {"comma.UTF-8", "arabic.UTF-8", "two.UTF-8", "middot.ISO-8859-1", "ps_AF.UTF-8"}) {
      ASSERT_TRUE(std::filesystem::exists(locales_ / name / "LC_NUMERIC"))
          << name << " is missing from " << locales_ << ": run build_test_locales.sh into it";
    }
  }

  // The separator read with only LC_ALL set, or with LC_NUMERIC and LC_CTYPE set apart.
  static char32_t SeparatorUnder(const std::string& locale) {
    const ScopedEnv all("LC_ALL", locale);
    return ReadLocaleDecimalSeparator();
  }
  static char32_t SeparatorUnder(const std::string& numeric, const std::string& ctype) {
    const ScopedEnv all("LC_ALL", std::nullopt);
    const ScopedEnv lang("LANG", std::nullopt);
    const ScopedEnv numbers("LC_NUMERIC", numeric);
    const ScopedEnv characters("LC_CTYPE", ctype);
    return ReadLocaleDecimalSeparator();
  }

  static inline std::filesystem::path locales_;
};

TEST_F(LocaleDecimalSeparatorTest, ReadsTheLocalesOneCharacter) {
  const struct {
    const char* locale;
    char32_t separator;
  } cases[] = {
      {"C", U'.'},
      {"xx_NOWHERE.UTF-8", U'.'},  // not installed: cannot be read
      {"comma.UTF-8", U','},
      {"arabic.UTF-8", U'\u066B'},
      {"ps_AF.UTF-8", U'\u066B'},
      {"middot.ISO-8859-1", U'\u00B7'},
      {"two.UTF-8", U'.'},  // two characters
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SeparatorUnder(c.locale), c.separator) << c.locale;
  }
}

TEST_F(LocaleDecimalSeparatorTest, DecodesTheSymbolInTheNumericLocalesOwnCharacterSet) {
  EXPECT_EQ(SeparatorUnder("middot.ISO-8859-1", "C.UTF-8"), U'\u00B7');
  EXPECT_EQ(SeparatorUnder("ps_AF.UTF-8", "C"), U'\u066B');
}

TEST_F(LocaleDecimalSeparatorTest, LeavesTheProcessLocaleAlone) {
  EXPECT_EQ(SeparatorUnder("comma.UTF-8"), U',');
  // The C library's own formatting is unchanged.
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", 2.5);
  EXPECT_STREQ(text, "2.5");
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

}  // namespace
}  // namespace qt
