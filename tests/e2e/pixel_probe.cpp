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
//
// All coordinates are screen pixels; a region is clipped to the screen. Colours are 24-bit
// RRGGBB; a COLOUR written !RRGGBB matches every pixel of any other colour.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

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

[[noreturn]] void Fail(const std::string& message) {
  std::cerr << "pixel_probe: " << message << '\n';
  std::exit(2);
}

int ShiftOf(unsigned long mask) {
  int shift = 0;
  while (mask != 0 && (mask & 1UL) == 0) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

Image GrabScreen() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) Fail("cannot open the display");
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, root, &attributes);
  XImage* shot = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                           static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (shot == nullptr) Fail("cannot read the root window");
  const int red_shift = ShiftOf(shot->red_mask);
  const int green_shift = ShiftOf(shot->green_mask);
  const int blue_shift = ShiftOf(shot->blue_mask);
  Image image{attributes.width, attributes.height, {}};
  image.pixels.reserve(static_cast<std::size_t>(image.width) *
                       static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const unsigned long value = XGetPixel(shot, x, y);
      const auto channel = [value](unsigned long mask, int shift) {
        return static_cast<std::uint32_t>((value & mask) >> shift) & 0xFFU;
      };
      image.pixels.push_back(channel(shot->red_mask, red_shift) << 16 |
                             channel(shot->green_mask, green_shift) << 8 |
                             channel(shot->blue_mask, blue_shift));
    }
  }
  XDestroyImage(shot);
  XCloseDisplay(display);
  return image;
}

void FillRoot(std::uint32_t colour) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) Fail("cannot open the display");
  XColor exact{};
  exact.red = static_cast<unsigned short>((colour >> 16 & 0xFFU) * 0x101U);
  exact.green = static_cast<unsigned short>((colour >> 8 & 0xFFU) * 0x101U);
  exact.blue = static_cast<unsigned short>((colour & 0xFFU) * 0x101U);
  const int screen = DefaultScreen(display);
  if (XAllocColor(display, DefaultColormap(display, screen), &exact) == 0) {
    Fail("cannot allocate the colour");
  }
  // The background is an attribute of the root window, so it outlives this connection.
  const Window root = RootWindow(display, screen);
  XSetWindowBackground(display, root, exact.pixel);
  XClearWindow(display, root);
  // A compositing manager paints the desktop itself, from the pixmap these properties name (the
  // convention of desktop-background setters): a one-pixel pixmap of the colour, kept after this
  // connection closes.
  const Pixmap tile =
      XCreatePixmap(display, root, 1, 1, static_cast<unsigned>(DefaultDepth(display, screen)));
  GC gc = XCreateGC(display, tile, 0, nullptr);
  XSetForeground(display, gc, exact.pixel);
  XFillRectangle(display, tile, gc, 0, 0, 1, 1);
  XFreeGC(display, gc);
  for (const char* name : {"_XROOTPMAP_ID", "ESETROOT_PMAP_ID"}) {
    XChangeProperty(display, root, XInternAtom(display, name, False), XA_PIXMAP, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&tile), 1);
  }
  XSetCloseDownMode(display, RetainPermanent);
  XCloseDisplay(display);
}

void WritePpm(const Image& image, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << image.width << ' ' << image.height << "\n255\n";
  for (const std::uint32_t pixel : image.pixels) {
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
  if (!in || magic != "P6" || max_value != 255 || image.width <= 0 || image.height <= 0) {
    Fail("not a binary 8-bit PPM: " + path);
  }
  const std::size_t count =
      static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
  std::vector<unsigned char> raster(count * 3);
  in.read(reinterpret_cast<char*>(raster.data()), static_cast<std::streamsize>(raster.size()));
  if (!in) Fail("truncated PPM: " + path);
  image.pixels.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    image.pixels[i] = static_cast<std::uint32_t>(raster[3 * i]) << 16 |
                      static_cast<std::uint32_t>(raster[3 * i + 1]) << 8 | raster[3 * i + 2];
  }
  return image;
}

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

// One bit per pixel of a window, filled from shape_dump's rectangles.
class Mask {
 public:
  Mask(int width, int height)
      : width_(width),
        height_(height),
        bits_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

  void AddRectangle(int x, int y, int width, int height) {
    for (int row = std::max(y, 0); row < std::min(y + height, height_); ++row) {
      for (int column = std::max(x, 0); column < std::min(x + width, width_); ++column) {
        bits_[Index(column, row)] = true;
      }
    }
  }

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

// Compares what each shape covers with the pixels that differ from the background. Prints the
// number of mismatching pixels of each kind with a few examples, in window coordinates.
int CompareShapes(const Image& image, std::uint32_t background, const Region& window) {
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
  Mismatch hidden{"drawn but outside the bounding shape", 0, {}};
  Mismatch empty{"background inside the bounding shape", 0, {}};
  Mismatch input_differs{"input shape differs from the bounding shape", 0, {}};
  const auto note = [](Mismatch& mismatch, int x, int y) {
    if (++mismatch.count <= 8) {
      mismatch.examples += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
    }
  };
  for (int y = 0; y < window.height; ++y) {
    for (int x = 0; x < window.width; ++x) {
      const bool drawn = image.At(window.x + x, window.y + y) != background;
      const bool shown = bounding.Contains(x, y);
      if (drawn && !shown) note(hidden, x, y);
      if (!drawn && shown) note(empty, x, y);
      if (shown != input.Contains(x, y)) note(input_differs, x, y);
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
  if (command == "shape" && argc == 8) {
    const Image image = ReadPpm(argv[2]);
    const Region window{ParseInt(argv[4]), ParseInt(argv[5]), ParseInt(argv[6]), ParseInt(argv[7])};
    return CompareShapes(image, ParseColour(argv[3]), window);
  }
  Fail("usage: pixel_probe fill-root|grab|at|count|bbox|diff|shape ... (see the source's header)");
}

}  // namespace

int main(int argc, char** argv) {
  return Run(argc, argv);
}
