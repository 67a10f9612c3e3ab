#pragma once

#include "core/text.h"

namespace core {

// Sets the process-wide decimal separator for one test and restores "." afterwards.
class DecimalSeparatorGuard {
 public:
  explicit DecimalSeparatorGuard(char32_t separator) { SetDecimalSeparator(separator); }
  ~DecimalSeparatorGuard() { SetDecimalSeparator(U'.'); }
  DecimalSeparatorGuard(const DecimalSeparatorGuard&) = delete;
  DecimalSeparatorGuard& operator=(const DecimalSeparatorGuard&) = delete;
};

}  // namespace core
