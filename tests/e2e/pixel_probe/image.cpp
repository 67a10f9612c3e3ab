/*
 * Converts screenshots between 0xRRGGBB pixels in memory and binary PPM files with three bytes per
 * pixel, red first. Failures detected in either direction go to Fail, which does not return, so
 * callers have no error value to check.
 */
#include "tests/e2e/pixel_probe/image.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace pixel_probe {

[[noreturn]] void Fail(const std::string& message) {
  std::cerr << "pixel_probe: " << message << '\n';
  std::exit(2);
}

void WritePpm(const Image& image, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << image.width << ' ' << image.height << "\n255\n";
  for (const std::uint32_t pixel : image.pixels) {
    // Each cast keeps the low byte, so 0x123456 is written as 12 34 56.
    const char rgb[3] = {static_cast<char>(pixel >> 16), static_cast<char>(pixel >> 8),
                         static_cast<char>(pixel)};
    out.write(rgb, 3);
  }
  if (!out) Fail("cannot write " + path);
}

Image ReadPpm(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int max_value = 0;
  Image image;
  in >> magic >> image.width >> image.height >> max_value;
  in.get();  // the single whitespace byte before the raster
  // Must precede the size calculation: a negative dimension would become a huge std::size_t.
  if (!in || magic != "P6" || max_value != 255 || image.width <= 0 || image.height <= 0) {
    Fail("not a binary 8-bit PPM: " + path);
  }
  const std::size_t count =
      static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
  std::vector<unsigned char> raster(count * 3);
  in.read(reinterpret_cast<char*>(raster.data()), static_cast<std::streamsize>(raster.size()));
  // Reading fewer than count * 3 bytes fails the stream; bytes after the raster are ignored.
  if (!in) Fail("truncated PPM: " + path);
  image.pixels.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    image.pixels[i] = static_cast<std::uint32_t>(raster[3 * i]) << 16 |
                      static_cast<std::uint32_t>(raster[3 * i + 1]) << 8 | raster[3 * i + 2];
  }
  return image;
}

}  // namespace pixel_probe
