#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The screenshots pixel_probe takes and reads, and how it reports a misuse.
namespace pixel_probe {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row

  [[nodiscard]] std::uint32_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

struct Region {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Prints the message and ends the program with status 2.
[[noreturn]] void Fail(const std::string& message);

// A screenshot as a binary 8-bit PPM (P6) file.
void WritePpm(const Image& image, const std::string& path);
[[nodiscard]] Image ReadPpm(const std::string& path);

}  // namespace pixel_probe
