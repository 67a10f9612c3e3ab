/*
 * Checks a window's reported shapes against a screenshot of it. The rectangles from standard input
 * are rasterised into two masks of the window's size, one for the bounding shape and one for the
 * input shape, and then each window pixel is looked up in the masks and in the image. Mismatches
 * are gathered in three kinds; one pixel in any of them makes the result 1.
 */
#include "tests/e2e/pixel_probe/shapes.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace pixel_probe {

namespace {

// One bit per pixel of a window, filled from shape_dump's rectangles.
class Mask {
 public:
  // All bits start clear, so a shape without rectangles covers nothing.
  Mask(int width, int height)
      : width_(width),
        height_(height),
        bits_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

  // Clips the rectangle to the mask: x = -2 with width 5 sets columns 0 to 2. Rectangles may
  // overlap, as a bit set twice stays set.
  void AddRectangle(int x, int y, int width, int height) {
    for (int row = std::max(y, 0); row < std::min(y + height, height_); ++row) {
      for (int column = std::max(x, 0); column < std::min(x + width, width_); ++column) {
        bits_[Index(column, row)] = true;
      }
    }
  }

  // Makes no bounds check; the loops in CompareShapes stay within the size both masks were built
  // with.
  [[nodiscard]] bool Contains(int x, int y) const { return bits_[Index(x, y)]; }

 private:
  [[nodiscard]] std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  int width_;
  int height_;
  std::vector<bool> bits_;
};

// Reads "bounding", its rectangles, "input", its rectangles (shape_dump's output).
void ReadShapes(std::istream& in, Mask& bounding, Mask& input) {
  // Null until the first heading, so that a rectangle with no heading before it is rejected.
  Mask* current = nullptr;
  std::string line;
  while (std::getline(in, line)) {
    if (line == "bounding") {
      current = &bounding;
    } else if (line == "input") {
      current = &input;
    } else if (!line.empty()) {
      std::istringstream fields(line);
      int x = 0;
      int y = 0;
      int width = 0;
      int height = 0;
      if (current == nullptr || !(fields >> x >> y >> width >> height)) {
        Fail("unexpected shape line: " + line);
      }
      current->AddRectangle(x, y, width, height);
    }
  }
}

}  // namespace

int CompareShapes(const Image& image, std::uint32_t background, const Region& window,
                  ShapeRule rule) {
  // The pixel loop reads the image at window offset plus x and y, so the whole window has to lie
  // inside it. A window at x = 1900 with width 100 is refused on a screen 1920 wide.
  if (window.x < 0 || window.y < 0 || window.x + window.width > image.width ||
      window.y + window.height > image.height) {
    Fail("the window must lie on the screen");
  }
  Mask bounding(window.width, window.height);
  Mask input(window.width, window.height);
  ReadShapes(std::cin, bounding, input);

  struct Mismatch {
    const char* what;
    long count = 0;
    std::string examples;
  };
  const bool by_input = rule == ShapeRule::InputDrawn;
  Mismatch hidden{
      by_input ? "drawn but outside the input shape" : "drawn but outside the bounding shape",
      0,
      {}};
  Mismatch empty{
      by_input ? "background inside the input shape" : "background inside the bounding shape",
      0,
      {}};
  Mismatch input_differs{by_input ? "bounding shape not the whole window"
                                  : "input shape differs from the bounding shape",
                         0,
                         {}};
  // Counts every mismatch but keeps only the first eight positions, which bounds the length of the
  // printed line.
  const auto note = [](Mismatch& mismatch, int x, int y) {
    if (++mismatch.count <= 8) {
      mismatch.examples += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
    }
  };
  for (int y = 0; y < window.height; ++y) {
    for (int x = 0; x < window.width; ++x) {
      // Only a difference from the background counts as drawn, so window content in exactly that
      // colour counts as empty.
      const bool drawn = image.At(window.x + x, window.y + y) != background;
      const bool covered = by_input ? input.Contains(x, y) : bounding.Contains(x, y);
      // A pixel can fall into at most one of these two kinds, but it may be counted again in the
      // third.
      if (drawn && !covered) note(hidden, x, y);
      if (!drawn && covered) note(empty, x, y);
      // InputDrawn wants the bounding mask set everywhere, whatever the input mask holds;
      // BothShapesDrawn wants the two masks equal at each pixel, covered or not.
      const bool agrees =
          by_input ? bounding.Contains(x, y) : bounding.Contains(x, y) == input.Contains(x, y);
      if (!agrees) note(input_differs, x, y);
    }
  }
  int status = 0;
  for (const Mismatch* mismatch : {&hidden, &empty, &input_differs}) {
    if (mismatch->count != 0) {
      std::printf("%s: %ld pixels, e.g.%s\n", mismatch->what, mismatch->count,
                  mismatch->examples.c_str());
      status = 1;
    }
  }
  if (status == 0) std::printf("ok\n");
  return status;
}

}  // namespace pixel_probe
