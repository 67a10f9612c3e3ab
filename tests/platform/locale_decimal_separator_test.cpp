#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/locale_decimal_separator.h"

// glibc's newlocale never frees its copy of $LOCPATH, which these tests set to reach their own
// locales; the program itself does not set LOCPATH.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:argz_add_sep\n";
}

namespace platform {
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

// Runs localedef; true when it wrote the locale dir/name. localedef exits with 1 for warnings
// about categories that a test locale leaves out, so only the result counts.
bool RunLocaledef(const std::string& arguments, const std::filesystem::path& dir,
                  const std::string& name) {
  const std::string command =
      "localedef " + arguments + " '" + (dir / name).string() + "' >/dev/null 2>&1";
  [[maybe_unused]] const int status = std::system(command.c_str());
  return std::filesystem::exists(dir / name / "LC_NUMERIC");
}

// Compiles a locale that defines only its numbers' decimal point (given as a localedef symbol)
// in the character set `charset` into dir/name.
bool CompileLocale(const std::filesystem::path& dir, const std::string& name,
                   const std::string& decimal_point, const std::string& charset = "UTF-8") {
  const std::filesystem::path source = dir / (name + ".src");
  std::ofstream(source) << "LC_NUMERIC\ndecimal_point \"" << decimal_point
                        << "\"\nthousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n";
  // -c: write the locale although the other categories are missing.
  return RunLocaledef("-c -f " + charset + " -i '" + source.string() + "'", dir, name);
}

// Compiles one of the system's own locale definitions (package "locales"), in UTF-8.
bool CompileSystemLocale(const std::filesystem::path& dir, const std::string& language) {
  return RunLocaledef("-f UTF-8 -i " + language, dir, language + ".UTF-8");
}

class LocaleDecimalSeparatorTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    locales_ = std::filesystem::path(testing::TempDir()) / "vantor_locales";
    std::filesystem::create_directories(locales_);
    compiled_ = CompileLocale(locales_, "comma.UTF-8", ",") &&
                // U+066B ARABIC DECIMAL SEPARATOR: one character, two bytes in UTF-8.
                CompileLocale(locales_, "arabic.UTF-8", "<U066B>") &&
                CompileLocale(locales_, "two.UTF-8", "<U066B><U066B>") &&
                // U+00B7 MIDDLE DOT: the single byte B7 in Latin-1, not UTF-8.
                CompileLocale(locales_, "middot.ISO-8859-1", "<U00B7>", "ISO-8859-1") &&
                // Pashto (Afghanistan) writes its decimal point as U+066B.
                CompileSystemLocale(locales_, "ps_AF");
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(locales_); }

  void SetUp() override { ASSERT_TRUE(compiled_) << "localedef could not build the test locales"; }

  // The separator read with only LC_ALL set, or with LC_NUMERIC and LC_CTYPE set apart.
  static char32_t SeparatorUnder(const std::string& locale) {
    const ScopedEnv path("LOCPATH", locales_.string());
    const ScopedEnv all("LC_ALL", locale);
    return ReadLocaleDecimalSeparator();
  }
  static char32_t SeparatorUnder(const std::string& numeric, const std::string& ctype) {
    const ScopedEnv path("LOCPATH", locales_.string());
    const ScopedEnv all("LC_ALL", std::nullopt);
    const ScopedEnv lang("LANG", std::nullopt);
    const ScopedEnv numbers("LC_NUMERIC", numeric);
    const ScopedEnv characters("LC_CTYPE", ctype);
    return ReadLocaleDecimalSeparator();
  }

  static inline std::filesystem::path locales_;
  static inline bool compiled_ = false;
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
}  // namespace platform
