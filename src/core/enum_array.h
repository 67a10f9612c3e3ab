#pragma once

#include <array>
#include <cstddef>

namespace core {

// A fixed array indexed by a scoped enumeration whose enumerators run from 0 to Size - 1, so that
// a value is found by what it stands for rather than by a number or a name.
template <typename Enum, typename T, std::size_t Size>
struct EnumArray {
  std::array<T, Size> values{};

  [[nodiscard]] constexpr T& operator[](Enum key) { return values[Index(key)]; }
  [[nodiscard]] constexpr const T& operator[](Enum key) const { return values[Index(key)]; }

  friend constexpr bool operator==(const EnumArray&, const EnumArray&) = default;

 private:
  [[nodiscard]] static constexpr std::size_t Index(Enum key) {
    return static_cast<std::size_t>(key);
  }
};

}  // namespace core
