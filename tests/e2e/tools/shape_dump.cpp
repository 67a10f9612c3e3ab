// shape_dump WINDOW-ID
//
// Prints the window's bounding and input shapes: the line "bounding", then one line "x y w h" per
// rectangle, then the line "input" and its rectangles. Coordinates are relative to the window. An
// unshaped window reports its own rectangle. WINDOW-ID is decimal or 0x-prefixed hexadecimal.
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

int ReportError(Display* display, XErrorEvent* error) {
  char text[256];
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "shape_dump: %s\n", text);
  std::exit(1);
}

void PrintShape(Display* display, Window window, int kind, const char* heading) {
  int count = 0;
  int ordering = 0;
  XRectangle* rects = XShapeGetRectangles(display, window, kind, &count, &ordering);
  std::printf("%s\n", heading);
  for (int i = 0; i < count; ++i) {
    std::printf("%d %d %u %u\n", rects[i].x, rects[i].y, rects[i].width, rects[i].height);
  }
  if (rects != nullptr) XFree(rects);
}

}  // namespace

int main(int argc, char** argv) {
  char* end = nullptr;
  errno = 0;
  const unsigned long id = argc == 2 ? std::strtoul(argv[1], &end, 0) : 0;
  if (argc != 2 || end == argv[1] || *end != '\0' || errno != 0 || id == 0) {
    std::fprintf(stderr, "usage: %s WINDOW-ID\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
    return 1;
  }
  int event_base = 0;
  int error_base = 0;
  if (!XShapeQueryExtension(display, &event_base, &error_base)) {
    std::fprintf(stderr, "%s: the X server has no SHAPE extension\n", argv[0]);
    return 1;
  }
  XSetErrorHandler(ReportError);
  const auto window = static_cast<Window>(id);
  PrintShape(display, window, ShapeBounding, "bounding");
  PrintShape(display, window, ShapeInput, "input");
  XCloseDisplay(display);
  return 0;
}
