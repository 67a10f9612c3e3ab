// pixel_probe: takes screenshots of the X root window and answers questions about their pixels,
// so the end-to-end scripts can check what is on screen without a scripting language.
//
//   pixel_probe fill-root RRGGBB               give the desktop (root window) a solid colour
//   pixel_probe grab FILE                      save the whole screen as a binary PPM (P6)
//   pixel_probe at FILE X Y                    print the colour at (X, Y) as RRGGBB
//   pixel_probe count FILE COLOUR [X Y W H]    print how many pixels match COLOUR
//   pixel_probe bbox FILE COLOUR [X Y W H]     print "x y w h" around those pixels, or "none"
//   pixel_probe diff FILE1 FILE2               print "x y w h" around the differing pixels, or
//                                              "none"
//   pixel_probe shape FILE RRGGBB X Y W H      read shape_dump's output from stdin and compare
//                                              both shapes of the window at X,Y (W x H, screen
//                                              pixels) with its pixels that differ from the
//                                              background RRGGBB; prints "ok" or the
//                                              mismatches, exit 1
//   pixel_probe input-shape FILE RRGGBB X Y W H  the same for a window shown whole beneath a
//                                              compositing manager: its bounding shape must be
//                                              its whole rectangle, its input shape its drawn
//                                              pixels
//
// All coordinates are screen pixels; a region is clipped to the screen. Colours are 24-bit
// RRGGBB; a COLOUR written !RRGGBB matches every pixel of any other colour.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "tests/e2e/pixel_probe/image.h"
#include "tests/e2e/pixel_probe/screen.h"
#include "tests/e2e/pixel_probe/shapes.h"

namespace pixel_probe {
namespace {

int ParseInt(const char* text) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0') Fail(std::string("not an integer: ") + text);
  return static_cast<int>(value);
}

std::uint32_t ParseColour(const char* text) {
  std::string digits = text;
  if (!digits.empty() && digits.front() == '#') digits.erase(0, 1);
  const bool hex = std::all_of(digits.begin(), digits.end(),
                               [](unsigned char c) { return std::isxdigit(c) != 0; });
  if (digits.size() != 6 || !hex) Fail(std::string("not a colour RRGGBB: ") + text);
  return static_cast<std::uint32_t>(std::stoul(digits, nullptr, 16));
}

// Matches one colour, or with a leading '!' every other colour.
struct ColourTest {
  std::uint32_t colour = 0;
  bool negated = false;

  [[nodiscard]] bool Matches(std::uint32_t pixel) const { return (pixel == colour) != negated; }
};

ColourTest ParseColourTest(const char* text) {
  if (text[0] == '!') return {ParseColour(text + 1), true};
  return {ParseColour(text), false};
}

// The region given by four arguments at argv[first], or the whole image; clipped to the image.
Region RegionArgument(const Image& image, int argc, char** argv, int first) {
  Region region{0, 0, image.width, image.height};
  if (argc == first + 4) {
    region = {ParseInt(argv[first]), ParseInt(argv[first + 1]), ParseInt(argv[first + 2]),
              ParseInt(argv[first + 3])};
  } else if (argc != first) {
    Fail("a region needs four numbers: X Y W H");
  }
  const int left = std::max(region.x, 0);
  const int top = std::max(region.y, 0);
  const int right = std::min(region.x + region.width, image.width);
  const int bottom = std::min(region.y + region.height, image.height);
  return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

class BoundingBox {
 public:
  void Add(int x, int y) {
    if (!box_) {
      box_ = Region{x, y, 1, 1};
      return;
    }
    const int right = std::max(box_->x + box_->width, x + 1);
    const int bottom = std::max(box_->y + box_->height, y + 1);
    box_->x = std::min(box_->x, x);
    box_->y = std::min(box_->y, y);
    box_->width = right - box_->x;
    box_->height = bottom - box_->y;
  }

  void Print() const {
    if (box_) {
      std::printf("%d %d %d %d\n", box_->x, box_->y, box_->width, box_->height);
    } else {
      std::printf("none\n");
    }
  }

 private:
  std::optional<Region> box_;
};

int Run(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "fill-root" && argc == 3) {
    FillRoot(ParseColour(argv[2]));
    return 0;
  }
  if (command == "grab" && argc == 3) {
    WritePpm(GrabScreen(), argv[2]);
    return 0;
  }
  if (command == "at" && argc == 5) {
    const Image image = ReadPpm(argv[2]);
    const int x = ParseInt(argv[3]);
    const int y = ParseInt(argv[4]);
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) Fail("point off the screen");
    std::printf("%06X\n", image.At(x, y));
    return 0;
  }
  if ((command == "count" || command == "bbox") && argc >= 4) {
    const Image image = ReadPpm(argv[2]);
    const ColourTest colour = ParseColourTest(argv[3]);
    const Region region = RegionArgument(image, argc, argv, 4);
    long count = 0;
    BoundingBox box;
    for (int y = region.y; y < region.y + region.height; ++y) {
      for (int x = region.x; x < region.x + region.width; ++x) {
        if (colour.Matches(image.At(x, y))) {
          ++count;
          box.Add(x, y);
        }
      }
    }
    if (command == "count") {
      std::printf("%ld\n", count);
    } else {
      box.Print();
    }
    return 0;
  }
  if (command == "diff" && argc >= 4) {
    const Image first = ReadPpm(argv[2]);
    const Image second = ReadPpm(argv[3]);
    if (first.width != second.width || first.height != second.height) Fail("sizes differ");
    const Region region = RegionArgument(first, argc, argv, 4);
    BoundingBox box;
    for (int y = region.y; y < region.y + region.height; ++y) {
      for (int x = region.x; x < region.x + region.width; ++x) {
        if (first.At(x, y) != second.At(x, y)) box.Add(x, y);
      }
    }
    box.Print();
    return 0;
  }
  if ((command == "shape" || command == "input-shape") && argc == 8) {
    const Image image = ReadPpm(argv[2]);
    const Region window{ParseInt(argv[4]), ParseInt(argv[5]), ParseInt(argv[6]), ParseInt(argv[7])};
    const ShapeRule rule = command == "shape" ? ShapeRule::BothShapesDrawn : ShapeRule::InputDrawn;
    return CompareShapes(image, ParseColour(argv[3]), window, rule);
  }
  Fail(
      "usage: pixel_probe fill-root|grab|at|count|bbox|diff|shape|input-shape ... (see the "
      "source's header)");
}

}  // namespace
}  // namespace pixel_probe

int main(int argc, char** argv) {
  return pixel_probe::Run(argc, argv);
}
