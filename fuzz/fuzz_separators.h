#pragma once

#include <cstdint>

// The decimal separators that the fuzz targets choose from by two bits of their input: one, two
// and three bytes in UTF-8 (U+066B ARABIC DECIMAL SEPARATOR, U+2396 DECIMAL SEPARATOR KEY SYMBOL).
inline constexpr char32_t kFuzzSeparators[4] = {U'.', U',', U'\u066B', U'\u2396'};

inline char32_t FuzzSeparator(std::uint8_t choice) {
  return kFuzzSeparators[choice & 3];
}
