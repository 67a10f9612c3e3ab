/*
 * Keeps one decimal separator for the whole process, '.' until set, in an atomic that threads can
 * share.
 */
#include <atomic>

#include "core/text.h"

namespace core {
namespace {

std::atomic<char> decimal_separator{'.'};

}  // namespace

char DecimalSeparator() noexcept {
  return decimal_separator.load(std::memory_order_relaxed);
}

void SetDecimalSeparator(char separator) noexcept {
  decimal_separator.store(separator, std::memory_order_relaxed);
}

}  // namespace core
