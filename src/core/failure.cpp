/*
 * Builds the program's failures: each factory pairs a kind with its fixed or assembled UTF-8
 * message, and ErrorBoxText adapts a message for display. The factories return the failure by
 * value and leave throwing to the caller.
 */
#include "core/failure.h"

#include <utility>

namespace core {

Failure::Failure(FailureKind kind, std::string message)
    : kind_(kind), message_(std::move(message)) {}

Failure Failure::InvalidOperation() {
  return {FailureKind::InvalidOperation, "不正な浮動小数点数演算命令"};
}

Failure Failure::DivisionByZero() {
  return {FailureKind::DivisionByZero, "0 による浮動小数点数除算"};
}

Failure Failure::Overflow() {
  return {FailureKind::Overflow, "浮動小数点数のオーバーフロー"};
}

Failure Failure::ComplexDivision() {
  return {FailureKind::ComplexDivision, "ゼロによる除算"};
}

Failure Failure::PixelOverflow() {
  const std::string from = "Double";
  const std::string to = "Integer";
  return {FailureKind::PixelOverflow,
          from + " 型から " + to + " 型へのバリアント型変換でのオーバーフローエラー"};
}

Failure Failure::TextToReal(std::string_view text) {
  std::string message = "'";
  message.append(text);
  message.append("' は浮動小数点数ではありません");
  return {FailureKind::TextToReal, std::move(message)};
}

Failure Failure::Assertion(std::string_view unit, int line) {
  std::string message = "アサートの? (";
  message.append(unit);
  message.append(", ");
  message.append(std::to_string(line));
  message.append(" 行)");
  return {FailureKind::Assertion, std::move(message)};
}

// The cast matters where char is signed, since bytes from 0x80 up would then compare below '.'. An
// assertion message ends in ')', which sorts before '.', and stays as it is; the other factories'
// messages end in Japanese characters and gain the full stop.
std::string ErrorBoxText(const std::string& message) {
  // The comparison is on the last byte: every multi-byte UTF-8 character ends in a byte above '.'.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
    return message + ".";
  }
  return message;
}

}  // namespace core
