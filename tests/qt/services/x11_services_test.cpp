// The X11 services against a real X server. Every test here skips when $DISPLAY is not set; the
// stacking test also needs a window manager, the pointer test needs xdotool.
// gtest before Xlib, whose macros (None, Bool) clash with gtest's names.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "qt/services/x11_cursor_position.h"
#include "qt/services/x11_shared_images.h"
#include "qt/services/x11_window_system.h"

namespace qt {
namespace {

// The shell's `command -v` exits with 0 only if it finds the program; its output is thrown away.
bool XdotoolInstalled() {
  return std::system("command -v xdotool >/dev/null 2>&1") == 0;
}

bool RunCommand(const std::string& command) {
  return std::system(command.c_str()) == 0;
}

class X11ServicesTest : public testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
    display_ = XOpenDisplay(nullptr);
    if (display_ == nullptr) GTEST_SKIP() << "cannot connect to the X display";
  }

  void TearDown() override {
    // gtest calls TearDown even after SetUp has skipped, so there may be no connection to clean
    // up.
    if (display_ == nullptr) return;
    // The windows go before the connection they were made on. A test must not destroy a window it
    // has put in this list, or the server would report an error for the second attempt.
    for (Window window : windows_) XDestroyWindow(display_, window);
    XCloseDisplay(display_);
  }

  // The window is not mapped, and TearDown destroys it. With a border of 0 its unshaped extent is
  // exactly {0, 0, 200, 100} in its own coordinates, which the ClearShape test relies on.
  Window CreateWindow() {
    const Window window =
        XCreateSimpleWindow(display_, DefaultRootWindow(display_), 50, 60, 200, 100, 0, 0, 0);
    windows_.push_back(window);
    return window;
  }

  // `kind` is ShapeBounding or ShapeInput. The query waits for the server's reply, so it sees each
  // shape request sent earlier on the same connection. A part that has no shape set reports the
  // window's whole rectangle, while an empty shape reports none.
  std::vector<core::Rect> ShapeOf(Window window, int kind) {
    int count = 0;
    int ordering = 0;
    XRectangle* rects = XShapeGetRectangles(display_, window, kind, &count, &ordering);
    std::vector<core::Rect> result;
    for (int i = 0; i < count; ++i) {
      result.push_back({rects[i].x, rects[i].y, rects[i].width, rects[i].height});
    }
    if (rects != nullptr) XFree(rects);
    return result;
  }

  bool HasSelectionOwner(const std::string& selection) {
    return XGetSelectionOwner(display_, XInternAtom(display_, selection.c_str(), False)) != None;
  }

  // Returns an empty list if the property is missing or not made of 32-bit items. It reads at most
  // 64 items.
  std::vector<Atom> AtomList(Window window, const char* property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long bytes_after = 0;
    unsigned char* data = nullptr;
    std::vector<Atom> atoms;
    if (XGetWindowProperty(display_, window, XInternAtom(display_, property, False), 0, 64, False,
                           AnyPropertyType, &type, &format, &count, &bytes_after,
                           &data) == Success &&
        format == 32 && data != nullptr) {
      // Xlib hands out 32-bit items as C longs, 8 bytes each on a 64-bit system, so they are read
      // as Atom and not as a 32-bit type.
      const auto* items = reinterpret_cast<const Atom*>(data);
      atoms.assign(items, items + count);
    }
    if (data != nullptr) XFree(data);
    return atoms;
  }

  // A window without properties gives a null list and a count of 0, so the loop does not run and
  // the answer is false.
  bool HasProperty(Window window, const char* property) {
    int count = 0;
    Atom* properties = XListProperties(display_, window, &count);
    const Atom wanted = XInternAtom(display_, property, False);
    bool found = false;
    for (int i = 0; i < count; ++i) found = found || properties[i] == wanted;
    if (properties != nullptr) XFree(properties);
    return found;
  }

  // Polls the server state until it holds; the window manager answers asynchronously.
  bool EventuallyHolds(const std::function<bool()>& condition) {
    // At most 250 rounds with 20 ms between them, about 5 seconds. XSync first sends what is
    // queued and waits until the server has handled it.
    for (int i = 0; i < 250; ++i) {
      XSync(display_, False);
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  // Null until SetUp has connected; the services under test borrow it.
  Display* display_ = nullptr;
  std::vector<Window> windows_;
};

TEST_F(X11ServicesTest, SetShapeSetsBothTheBoundingAndTheInputShape) {
  struct Case {
    const char* name;
    std::vector<core::Rect> rects;
    std::vector<core::Rect> expected;
  };
  // The last case spans x from -40000 to 40000, but an X rectangle has a signed 16-bit position
  // and an unsigned 16-bit size. It is cut to start at -32768 with width 65535, ending at 32767.
  // The rectangle of width 0 covers nothing and drops out.
  const Case cases[] = {
      {"two bands",
       {{10, 10, 20, 5}, {40, 10, 5, 5}, {0, 20, 100, 1}},
       {{10, 10, 20, 5}, {40, 10, 5, 5}, {0, 20, 100, 1}}},
      // Nothing shown and every click passes through: not the unshaped whole window.
      {"no rectangles", {}, {}},
      {"beyond the 16-bit coordinate space",
       {{-40000, 5, 80000, 2}, {0, 7, 0, 3}},
       {{-32768, 5, 65535, 2}}},
  };
  const Window window = CreateWindow();
  X11WindowSystem window_system(*display_);
  // One window throughout, so each case also checks that a shape replaces the previous one.
  for (const Case& c : cases) {
    window_system.SetShape(window, c.rects, ShapeParts::Both);
    EXPECT_EQ(ShapeOf(window, ShapeBounding), c.expected) << c.name;
    EXPECT_EQ(ShapeOf(window, ShapeInput), c.expected) << c.name;
  }
  // Each part alone leaves the other as it is.
  const std::vector<core::Rect> shown{{1, 2, 3, 4}};
  // Unlike `shown` in every number, so a call that changed the wrong part would be noticed.
  const std::vector<core::Rect> taking{{5, 6, 7, 8}};
  window_system.SetShape(window, shown, ShapeParts::Bounding);
  window_system.SetShape(window, taking, ShapeParts::Input);
  EXPECT_EQ(ShapeOf(window, ShapeBounding), shown);
  EXPECT_EQ(ShapeOf(window, ShapeInput), taking);
}

TEST_F(X11ServicesTest, ClearShapeGivesTheWholeWindowBackPartByPart) {
  const Window window = CreateWindow();
  X11WindowSystem window_system(*display_);
  const std::vector<core::Rect> shape{{1, 2, 3, 4}};
  const std::vector<core::Rect> whole{{0, 0, 200, 100}};
  window_system.SetShape(window, shape, ShapeParts::Both);
  // Only the bounding part goes back to the whole window here; the input part must keep the old
  // shape until it is cleared itself.
  window_system.ClearShape(window, ShapeParts::Bounding);
  EXPECT_EQ(ShapeOf(window, ShapeBounding), whole);
  EXPECT_EQ(ShapeOf(window, ShapeInput), shape);
  window_system.ClearShape(window, ShapeParts::Input);
  EXPECT_EQ(ShapeOf(window, ShapeInput), whole);
}

TEST_F(X11ServicesTest, HasAlphaChannelOnlyForA32BitWindow) {
  X11WindowSystem window_system(*display_);
  // A simple window takes its depth from the root window, so this expects a root that is not 32
  // bits deep.
  EXPECT_FALSE(window_system.HasAlphaChannel(CreateWindow()));
  XVisualInfo info{};
  ASSERT_NE(XMatchVisualInfo(display_, DefaultScreen(display_), 32, TrueColor, &info), 0)
      << "the X server offers no 32-bit visual";
  // A window whose depth differs from its parent's needs its own colormap and a border pixel;
  // inheriting them from the parent would be a BadMatch error. The border pixel is the 0 from the
  // initialiser.
  XSetWindowAttributes attributes{};
  attributes.colormap =
      XCreateColormap(display_, DefaultRootWindow(display_), info.visual, AllocNone);
  const Window argb =
      XCreateWindow(display_, DefaultRootWindow(display_), 0, 0, 10, 10, 0, 32, InputOutput,
                    info.visual, CWColormap | CWBorderPixel, &attributes);
  windows_.push_back(argb);
  EXPECT_TRUE(window_system.HasAlphaChannel(argb));
  EXPECT_FALSE(window_system.CompositorActive()) << "no compositing manager runs here";
  XFreeColormap(display_, attributes.colormap);
}

// Shared images go to the server without a copy: what a put shows is the block as it was when
// the server read it, and only inside the rectangles put, moved by the origin given.
TEST_F(X11ServicesTest, SharedImagesPutTheirRectanglesAsTheServerReadsThem) {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  // xcb_connect returns a connection object even when it fails, so the error has to be asked for.
  ASSERT_EQ(xcb_connection_has_error(connection), 0);
  {
    // The inner scope ends the life of `images` before the connection it uses is closed.
    X11SharedImages images(*connection);
    constexpr int kWidth = 64;
    constexpr int kHeight = 32;
    std::byte* block = images.Allocate(kWidth * kHeight * 4);
    ASSERT_NE(block, nullptr) << "a local server shares memory";
    auto* pixels = reinterpret_cast<std::uint32_t*>(block);
    EXPECT_EQ(pixels[kWidth * kHeight - 1], 0U) << "a new block reads as zeros";

    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_pixmap_t target = xcb_generate_id(connection);
    xcb_create_pixmap(connection, 32, target, screen->root, kWidth, kHeight);
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    // Fills the target beforehand, so a pixel that Put left alone can be told from one it wrote.
    const std::uint32_t grey = 0xff808080;
    xcb_create_gc(connection, gc, target, XCB_GC_FOREGROUND, &grey);
    const xcb_rectangle_t whole{0, 0, kWidth, kHeight};
    xcb_poly_fill_rectangle(connection, target, gc, 1, &whole);

    std::fill(pixels, pixels + kWidth * kHeight, 0xff0000ffU);
    // Moved by the origin {5, 2}, the first rectangle lands on x 7 to 16 and y 5 to 8, the second
    // on x 45 to 52 and y 22 to 29; both fit in the 64 by 32 target.
    const std::vector<core::Rect> rects = {{2, 3, 10, 4}, {40, 20, 8, 8}};
    const core::Point origin{5, 2};
    EXPECT_TRUE(images.Put(target, block, kWidth, kHeight, rects, origin));
    // Put shares the block instead of copying it, so the block must not change until the server
    // has read it. If this returned too early, the red written next could show up in the target.
    images.WaitUntilRead();
    std::fill(pixels, pixels + kWidth * kHeight, 0xffff0000U);  // after the server read it

    xcb_get_image_reply_t* image = xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, target, 0, 0, kWidth, kHeight, ~0U),
        nullptr);
    ASSERT_NE(image, nullptr);
    const auto* shown = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image));
    // Takes a point of the target back into the block by subtracting the origin: (7, 5) becomes
    // (2, 3), the first rectangle's corner, while (17, 5) becomes (12, 3), just past its right
    // edge.
    const auto inside = [&](int x, int y) {
      return std::any_of(rects.begin(), rects.end(), [&](const core::Rect& r) {
        const int in_x = x - origin.x;
        const int in_y = y - origin.y;
        return in_x >= r.x && in_x < r.x + r.width && in_y >= r.y && in_y < r.y + r.height;
      });
    };
    // Counting gives one failure instead of up to 2048.
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const std::uint32_t expected = inside(x, y) ? 0xff0000ffU : grey;
        // Alpha is forced to opaque, so only the colour is compared. At 4 bytes a pixel the rows
        // have no padding, and y * kWidth + x finds the pixel.
        if ((shown[y * kWidth + x] | 0xff000000U) != expected) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0);
    // xcb replies are allocated with malloc and belong to the caller.
    std::free(image);

    images.Free(block);
    EXPECT_FALSE(images.Put(target, block, kWidth, kHeight, rects, origin))
        << "a freed block is no more";
    xcb_free_gc(connection, gc);
    xcb_free_pixmap(connection, target);
  }
  xcb_disconnect(connection);
}

TEST_F(X11ServicesTest, SetStayOnTopTogglesTheAboveStateUnderAWindowManager) {
  // By convention a window manager owns the selection WM_S followed by the screen number, such as
  // WM_S0.
  if (!HasSelectionOwner("WM_S" + std::to_string(DefaultScreen(display_)))) {
    GTEST_SKIP() << "no window manager runs";
  }
  const Window window = CreateWindow();
  XMapWindow(display_, window);
  // A window manager sets WM_STATE on a window it has taken over, so the test waits for it before
  // it asks for a change of state.
  ASSERT_TRUE(EventuallyHolds([&] { return HasProperty(window, "WM_STATE"); }))
      << "the window manager did not manage the window";

  const Atom above = XInternAtom(display_, "_NET_WM_STATE_ABOVE", False);
  // Reads the property afresh on each call, so that it can be polled.
  auto is_above = [&] {
    for (Atom state : AtomList(window, "_NET_WM_STATE")) {
      if (state == above) return true;
    }
    return false;
  };
  X11WindowSystem window_system(*display_);
  window_system.SetStayOnTop(window, true);
  EXPECT_TRUE(EventuallyHolds(is_above));
  window_system.SetStayOnTop(window, false);
  EXPECT_TRUE(EventuallyHolds([&] { return !is_above(); }));
}

TEST_F(X11ServicesTest, CursorPositionIsThePointerOnTheScreen) {
  if (!XdotoolInstalled()) GTEST_SKIP() << "xdotool is not installed";
  X11CursorPosition cursor(*display_);
  // Two different points, so that a fixed or remembered answer cannot pass.
  for (core::Point point : {core::Point{123, 45}, core::Point{7, 301}}) {
    ASSERT_TRUE(
        RunCommand("xdotool mousemove " + std::to_string(point.x) + " " + std::to_string(point.y)));
    EXPECT_EQ(cursor.Position(), point);
  }
}

// The latest sixteen key events are remembered; of two in the same millisecond the later answers.
TEST_F(X11ServicesTest, CursorPositionRemembersThePointerAtTheLatestKeyEvents) {
  X11CursorPosition cursor(*display_);
  EXPECT_EQ(cursor.AtKeyEvent(1), std::nullopt);
  // Seventeen events for sixteen places: the event at time 1 is dropped and 2 to 17 stay. Each x
  // equals its time, so an answer shows which event it came from.
  for (std::uint32_t time = 1; time <= 17; ++time) {
    cursor.RememberKeyEvent(time, {static_cast<std::int32_t>(time), 2});
  }
  EXPECT_EQ(cursor.AtKeyEvent(1), std::nullopt);
  EXPECT_EQ(cursor.AtKeyEvent(2), (core::Point{2, 2}));
  EXPECT_EQ(cursor.AtKeyEvent(17), (core::Point{17, 2}));
  cursor.RememberKeyEvent(17, {40, 50});
  EXPECT_EQ(cursor.AtKeyEvent(17), (core::Point{40, 50}));
  // Qt's time stamps are 64 bits wide; the server's are 32.
  EXPECT_EQ(cursor.AtKeyEvent((std::uint64_t{1} << 32) + 17), (core::Point{40, 50}));
}

}  // namespace
}  // namespace qt
