#pragma once

#include <cstdint>

namespace toolkit {

// A 24-bit colour written $BBGGRR: red in the low byte, then green, then blue.
using Color = std::uint32_t;

inline constexpr Color kFuchsia = 0xFF00FF;  // the transparency key
inline constexpr Color kSkyBlue = 0xF0CAA6;
inline constexpr Color kLime = 0x00FF00;
inline constexpr Color kRed = 0x0000FF;
inline constexpr Color kAqua = 0xFFFF00;
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;

[[nodiscard]] constexpr int RedOf(Color c) {
  return static_cast<int>(c & 0xFF);
}
[[nodiscard]] constexpr int GreenOf(Color c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
[[nodiscard]] constexpr int BlueOf(Color c) {
  return static_cast<int>((c >> 16) & 0xFF);
}
[[nodiscard]] constexpr Color MakeColor(int red, int green, int blue) {
  return static_cast<Color>(red & 0xFF) | (static_cast<Color>(green & 0xFF) << 8) |
         (static_cast<Color>(blue & 0xFF) << 16);
}
// The same colour as a 0xAARRGGBB pixel value (opaque), as stored in a 32-bit image.
[[nodiscard]] constexpr std::uint32_t ToArgb(Color c) {
  return 0xFF000000u | (static_cast<std::uint32_t>(RedOf(c)) << 16) |
         (static_cast<std::uint32_t>(GreenOf(c)) << 8) | static_cast<std::uint32_t>(BlueOf(c));
}

// A pixel of the overlay's frame (Format_ARGB32_Premultiplied). The key colour is stored fully
// transparent: key pixels are zero, so memory the frame never drew on stays key without being
// written, and a window with an alpha channel shows them as see-through. Every other colour is
// opaque.
inline constexpr std::uint32_t kKeyPixel = 0;
[[nodiscard]] constexpr std::uint32_t ToFramePixel(Color c) {
  return (c & 0xFFFFFFu) == kFuchsia ? kKeyPixel : ToArgb(c);
}

}  // namespace toolkit
