// key_repeat on|off
//
// Switches the X server's keyboard auto-repeat. The end-to-end tests hold keys down until the
// program has reacted, which must not produce repeated key presses however long that takes.
// The setting belongs to the server and outlives this program.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  const bool on = argc == 2 && std::strcmp(argv[1], "on") == 0;
  const bool off = argc == 2 && std::strcmp(argv[1], "off") == 0;
  if (!on && !off) {
    std::fprintf(stderr, "usage: %s on|off\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
    return 1;
  }
  if (on) {
    XAutoRepeatOn(display);
  } else {
    XAutoRepeatOff(display);
  }
  XCloseDisplay(display);
  return 0;
}
