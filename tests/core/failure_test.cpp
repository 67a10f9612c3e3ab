#include "core/failure.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace core {
namespace {

struct FixedFailure {
  const char* name;
  std::function<Failure()> make;
  FailureKind kind;
  std::string message;
};

TEST(Failure, CarriesItsKindAndExactMessage) {
  const FixedFailure cases[] = {
      {"invalid operation", Failure::InvalidOperation, FailureKind::InvalidOperation,
       "不正な浮動小数点数演算命令"},
      {"division by zero", Failure::DivisionByZero, FailureKind::DivisionByZero,
       "0 による浮動小数点数除算"},
      {"overflow", Failure::Overflow, FailureKind::Overflow, "浮動小数点数のオーバーフロー"},
      {"complex division", Failure::ComplexDivision, FailureKind::ComplexDivision,
       "ゼロによる除算"},
      {"pixel overflow", Failure::PixelOverflow, FailureKind::PixelOverflow,
       "Double 型から Integer 型へのバリアント型変換でのオーバーフローエラー"},
      {"text to real", [] { return Failure::TextToReal(" 1,5 "); }, FailureKind::TextToReal,
       "' 1,5 ' は浮動小数点数ではありません"},
      {"text to real, empty text", [] { return Failure::TextToReal(""); }, FailureKind::TextToReal,
       "'' は浮動小数点数ではありません"},
      {"assertion", [] { return Failure::Assertion("Unit1", 129); }, FailureKind::Assertion,
       "アサートの? (Unit1, 129 行)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Failure failure = c.make();
    EXPECT_EQ(failure.kind(), c.kind);
    EXPECT_EQ(failure.message(), c.message);
    EXPECT_STREQ(failure.what(), c.message.c_str());
  }
}

TEST(ErrorBoxText, AppendsFullStopOnlyAfterCharactersSortingAfterIt) {
  const struct {
    std::string message;
    std::string box;
  } cases[] = {
      {Failure::InvalidOperation().message(), "不正な浮動小数点数演算命令."},
      {Failure::DivisionByZero().message(), "0 による浮動小数点数除算."},
      {Failure::Overflow().message(), "浮動小数点数のオーバーフロー."},
      {Failure::ComplexDivision().message(), "ゼロによる除算."},
      {Failure::PixelOverflow().message(),
       "Double 型から Integer 型へのバリアント型変換でのオーバーフローエラー."},
      {Failure::TextToReal("x").message(), "'x' は浮動小数点数ではありません."},
      // ")" sorts before ".", so the assertion message is shown as it is.
      {Failure::Assertion("Unit1", 132).message(), "アサートの? (Unit1, 132 行)"},
      {"", ""},
      {"done.", "done."},
      {"a-", "a-"},
      {"a/", "a/."},
      {"z", "z."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorBoxText(c.message), c.box) << c.message;
  }
}

}  // namespace
}  // namespace core
