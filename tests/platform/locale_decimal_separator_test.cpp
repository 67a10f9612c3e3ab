#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/services.h"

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
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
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

// Compiles a locale that defines only its numbers' decimal point (given as a localedef symbol)
// into dir/name. False when localedef or its UTF-8 character map is not installed.
bool CompileLocale(const std::filesystem::path& dir, const std::string& name,
                   const std::string& decimal_point) {
  const std::filesystem::path source = dir / (name + ".src");
  std::ofstream(source) << "LC_NUMERIC\ndecimal_point \"" << decimal_point
                        << "\"\nthousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n";
  // -c: write the locale although the other categories are missing (exit status 1).
  const std::string command = "localedef -c -f UTF-8 -i '" + source.string() + "' '" +
                              (dir / name).string() + "' >/dev/null 2>&1";
  [[maybe_unused]] const int status = std::system(command.c_str());
  return std::filesystem::exists(dir / name / "LC_NUMERIC");
}

class LocaleDecimalSeparatorTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    locales_ = std::filesystem::path(testing::TempDir()) / "vantor_locales";
    std::filesystem::create_directories(locales_);
    have_comma_ = CompileLocale(locales_, "comma.UTF-8", ",");
    // U+066B ARABIC DECIMAL SEPARATOR: one character, two bytes in UTF-8.
    have_arabic_ = CompileLocale(locales_, "arabic.UTF-8", "<U066B>");
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(locales_); }

  static char SeparatorUnder(const std::string& locale) {
    const ScopedEnv path("LOCPATH", locales_.string());
    const ScopedEnv all("LC_ALL", locale);
    return ReadLocaleDecimalSeparator();
  }

  static inline std::filesystem::path locales_;
  static inline bool have_comma_ = false;
  static inline bool have_arabic_ = false;
};

TEST_F(LocaleDecimalSeparatorTest, ReadsAPointFromTheCLocaleOrAnUnknownOne) {
  EXPECT_EQ(SeparatorUnder("C"), '.');
  EXPECT_EQ(SeparatorUnder("xx_NOWHERE.UTF-8"), '.');
}

TEST_F(LocaleDecimalSeparatorTest, ReadsACommaAndLeavesTheProcessLocaleAlone) {
  if (!have_comma_) GTEST_SKIP() << "localedef cannot build test locales here";
  EXPECT_EQ(SeparatorUnder("comma.UTF-8"), ',');
  // The C library's own formatting is unchanged.
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", 2.5);
  EXPECT_STREQ(text, "2.5");
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

TEST_F(LocaleDecimalSeparatorTest, FallsBackToAPointForASeparatorLongerThanOneByte) {
  if (!have_arabic_) GTEST_SKIP() << "localedef cannot build test locales here";
  EXPECT_EQ(SeparatorUnder("arabic.UTF-8"), '.');
}

}  // namespace
}  // namespace platform
