/*
 * Copies the root window into an Image of 0xRRGGBB pixels and paints the root window in one
 * colour. Each function opens its own display connection and closes it before it returns, so the
 * two share only what the X server keeps. Reading goes through the channel masks of the fetched
 * image; painting sets the window background and also publishes a pixmap in root properties.
 */
#include "tests/e2e/pixel_probe/screen.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstddef>

namespace pixel_probe {

namespace {

// Counts the zero bits below the mask's lowest set bit: 0xFF0000 gives 16 and 0xFF gives 0. The
// test for zero keeps an empty mask from looping for ever.
int ShiftOf(unsigned long mask) {
  int shift = 0;
  while (mask != 0 && (mask & 1UL) == 0) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

}  // namespace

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
      // Expects channels of eight bits: the shifted value is cut to its low byte and not scaled.
      const auto channel = [value](unsigned long mask, int shift) {
        return static_cast<std::uint32_t>((value & mask) >> shift) & 0xFFU;
      };
      // Pixels are appended row by row from the top left, whatever channel order the server uses.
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
  // XColor channels have 16 bits. Multiplying by 0x101 repeats the byte, so 0xFF becomes 0xFFFF
  // and 0x80 becomes 0x8080.
  exact.red = static_cast<unsigned short>((colour >> 16 & 0xFFU) * 0x101U);
  exact.green = static_cast<unsigned short>((colour >> 8 & 0xFFU) * 0x101U);
  exact.blue = static_cast<unsigned short>((colour & 0xFFU) * 0x101U);
  const int screen = DefaultScreen(display);
  // On success this also fills exact.pixel, which the background and the tile below both need.
  if (XAllocColor(display, DefaultColormap(display, screen), &exact) == 0) {
    Fail("cannot allocate the colour");
  }
  // The background is an attribute of the root window, so it outlives this connection.
  const Window root = RootWindow(display, screen);
  XSetWindowBackground(display, root, exact.pixel);
  // Setting the background does not repaint what is already on the screen; the clear does.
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
    // Format 32 makes Xlib read the data as an array of longs, which matches the type of a Pixmap
    // id.
    XChangeProperty(display, root, XInternAtom(display, name, False), XA_PIXMAP, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&tile), 1);
  }
  // By default the server frees a client's resources when it disconnects, and both properties
  // would then name a pixmap that is gone.
  XSetCloseDownMode(display, RetainPermanent);
  XCloseDisplay(display);
}

}  // namespace pixel_probe
