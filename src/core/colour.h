#pragma once

#include <cstdint>

namespace core {

// A 24-bit colour written $BBGGRR: red in the low byte, then green, then blue.
using Colour = std::uint32_t;

inline constexpr Colour kFuchsia = 0xFF00FF;  // the transparency key
inline constexpr Colour kSkyBlue = 0xF0CAA6;
inline constexpr Colour kLime = 0x00FF00;
inline constexpr Colour kRed = 0x0000FF;
inline constexpr Colour kAqua = 0xFFFF00;
inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kWhite = 0xFFFFFF;

[[nodiscard]] constexpr int RedOf(Colour c) {
  return static_cast<int>(c & 0xFF);
}
[[nodiscard]] constexpr int GreenOf(Colour c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
[[nodiscard]] constexpr int BlueOf(Colour c) {
  return static_cast<int>((c >> 16) & 0xFF);
}
[[nodiscard]] constexpr Colour MakeColour(int red, int green, int blue) {
  return static_cast<Colour>(red & 0xFF) | (static_cast<Colour>(green & 0xFF) << 8) |
         (static_cast<Colour>(blue & 0xFF) << 16);
}
// The same colour as a 0xAARRGGBB pixel value (opaque), as stored in a 32-bit image.
[[nodiscard]] constexpr std::uint32_t ToArgb(Colour c) {
  return 0xFF000000u | (static_cast<std::uint32_t>(RedOf(c)) << 16) |
         (static_cast<std::uint32_t>(GreenOf(c)) << 8) | static_cast<std::uint32_t>(BlueOf(c));
}

// A pixel of the overlay's frame (Format_ARGB32_Premultiplied). The key colour is stored fully
// transparent: key pixels are zero, so memory the frame never drew on stays key without being
// written, and a window with an alpha channel shows them as see-through. Every other colour is
// opaque.
inline constexpr std::uint32_t kKeyPixel = 0;
[[nodiscard]] constexpr std::uint32_t ToFramePixel(Colour c) {
  return (c & 0xFFFFFFu) == kFuchsia ? kKeyPixel : ToArgb(c);
}

}  // namespace core
