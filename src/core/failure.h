#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace core {

enum class FailureKind {
  InvalidOperation,
  DivisionByZero,
  Overflow,
  ComplexDivision,
  PixelOverflow,
  TextToReal,
  Assertion,
};

// The one failure type of the program. Every failure carries its exact UTF-8 message, which the
// error box shows with a full stop appended (ErrorBoxText).
class Failure : public std::exception {
 public:
  Failure(FailureKind kind, std::string message);

  [[nodiscard]] FailureKind kind() const noexcept { return kind_; }
  [[nodiscard]] const std::string& message() const noexcept { return message_; }
  [[nodiscard]] const char* what() const noexcept override { return message_.c_str(); }

  // Factories with the fixed messages.
  [[nodiscard]] static Failure InvalidOperation();
  [[nodiscard]] static Failure DivisionByZero();
  [[nodiscard]] static Failure Overflow();
  [[nodiscard]] static Failure ComplexDivision();
  [[nodiscard]] static Failure PixelOverflow();
  // "'<text>' は浮動小数点数ではありません"
  [[nodiscard]] static Failure TextToReal(std::string_view text);
  // "アサートの? (<unit>, <line> 行)"
  [[nodiscard]] static Failure Assertion(std::string_view unit, int line);

 private:
  FailureKind kind_;
  std::string message_;
};

// The text of the error box for a failure message: the message with "." appended when it is not
// empty and its last character sorts after ".".
[[nodiscard]] std::string ErrorBoxText(const std::string& message);

}  // namespace core
