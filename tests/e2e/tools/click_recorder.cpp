// click_recorder WIDTHxHEIGHT+X+Y
//
// Opens a plain window titled "click-recorder" at the given screen geometry and prints one line
// "click X Y BUTTON" for every button press it receives, X and Y being the pointer's screen
// (root window) coordinates. Each line is flushed at once. Exits with status 0 on SIGTERM or
// SIGINT.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

volatile sig_atomic_t stop_requested = 0;

void RequestStop(int) {
  stop_requested = 1;
}

}  // namespace

int main(int argc, char** argv) {
  int x = 0;
  int y = 0;
  unsigned int width = 0;
  unsigned int height = 0;
  const int given = argc == 2 ? XParseGeometry(argv[1], &x, &y, &width, &height) : 0;
  if ((given & (WidthValue | HeightValue | XValue | YValue)) !=
          (WidthValue | HeightValue | XValue | YValue) ||
      (given & (XNegative | YNegative)) != 0 || width == 0 || height == 0) {
    std::fprintf(stderr, "usage: %s WIDTHxHEIGHT+X+Y\n", argv[0]);
    return 2;
  }

  // SIGTERM and SIGINT stay blocked except inside ppoll, so a signal cannot slip in between the
  // check of stop_requested and the wait.
  struct sigaction action {};
  action.sa_handler = RequestStop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  sigset_t blocked;
  sigset_t during_wait;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGTERM);
  sigaddset(&blocked, SIGINT);
  sigprocmask(SIG_BLOCK, &blocked, &during_wait);
  sigdelset(&during_wait, SIGTERM);
  sigdelset(&during_wait, SIGINT);

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
    return 1;
  }
  const int screen = DefaultScreen(display);
  const Window window =
      XCreateSimpleWindow(display, RootWindow(display, screen), x, y, width, height, 0,
                          BlackPixel(display, screen), WhitePixel(display, screen));
  XStoreName(display, window, "click-recorder");
  // Ask the window manager to keep the position and size the user gave, and to put its frame
  // around the window rather than moving the window by the frame's size.
  XSizeHints hints{};
  hints.flags = USPosition | USSize | PWinGravity;
  hints.win_gravity = StaticGravity;
  hints.x = x;
  hints.y = y;
  hints.width = static_cast<int>(width);
  hints.height = static_cast<int>(height);
  XSetWMNormalHints(display, window, &hints);
  XSelectInput(display, window, ButtonPressMask);
  XMapWindow(display, window);
  XFlush(display);

  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  while (stop_requested == 0) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == ButtonPress) {
        std::printf("click %d %d %u\n", event.xbutton.x_root, event.xbutton.y_root,
                    event.xbutton.button);
        std::fflush(stdout);
      }
    }
    if (ppoll(&connection, 1, nullptr, &during_wait) < 0 && errno != EINTR) {
      std::fprintf(stderr, "%s: %s\n", argv[0], std::strerror(errno));
      break;
    }
    if ((connection.revents & (POLLHUP | POLLERR)) != 0) break;
  }
  XDestroyWindow(display, window);
  XCloseDisplay(display);
  return 0;
}
