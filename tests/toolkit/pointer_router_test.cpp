#include "toolkit/pointer_router.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace toolkit {
namespace {

// Two overlapping 14 x 14 boxes over a surface whose drawn pixels the test chooses; no Qt
// application is needed.
class PointerRouterTest : public testing::Test {
 protected:
  void SetUp() override {
    for (PaintBox* box : {&lower, &upper}) {
      box->Width = 14;
      box->Height = 14;
      box->OnMouseEnter = [this](Component& c) { log.push_back("enter " + c.Name()); };
      box->OnMouseLeave = [this](Component& c) { log.push_back("leave " + c.Name()); };
      box->OnMouseDown = [this](Component& c, MouseButton, int x, int y) {
        log.push_back("down " + c.Name() + " " + std::to_string(x) + "," + std::to_string(y));
      };
      box->OnMouseMove = [this](Component& c, int x, int y) {
        log.push_back("move " + c.Name() + " " + std::to_string(x) + "," + std::to_string(y));
      };
      box->OnMouseUp = [this](Component& c, MouseButton, int x, int y) {
        log.push_back("up " + c.Name() + " " + std::to_string(x) + "," + std::to_string(y));
      };
    }
    lower.Left = 10;
    lower.Top = 10;
    upper.Left = 17;
    upper.Top = 17;
    upper.Cursor = PointerShape::HandPoint;
    router.Add(lower);
    router.Add(upper);
  }

  // Marks the whole square of a box as drawn, as a hover or selection fill does.
  void Fill(const PaintBox& box) {
    for (int y = box.Top; y < box.Top + box.Height; ++y) {
      for (int x = box.Left; x < box.Left + box.Width; ++x) drawn.insert({x, y});
    }
  }

  PaintBox lower{"P2"};
  PaintBox upper{"P1"};
  std::set<std::pair<int, int>> drawn;
  core::Point child_corner{1000, 1000};
  std::vector<std::string> log;
  PointerRouter router{
      PointerRouter::Surface{
          .shows_key =
              [this](core::Point p) {
                return !drawn.contains({p.x, p.y});
              },
          .covered_by_child =
              [this](core::Point p) { return p.x >= child_corner.x && p.y >= child_corner.y; }},
      [](const std::function<void()>& handler) { handler(); }};
};

TEST_F(PointerRouterTest, APressGoesToTheTopmostBoxShowingAPixelAndCapturesTheDrag) {
  Fill(lower);
  Fill(upper);
  drawn.insert({5, 5});  // drawn, but under no box
  EXPECT_EQ(router.BoxAt({20, 20}), &upper);
  EXPECT_EQ(router.BoxAt({12, 12}), &lower);
  EXPECT_EQ(router.BoxAt({5, 5}), nullptr);
  EXPECT_EQ(router.BoxAt({40, 40}), nullptr);
  child_corner = {0, 0};
  EXPECT_EQ(router.BoxAt({20, 20}), nullptr) << "the panel lies above every box";
  child_corner = {1000, 1000};

  router.Press({20, 20}, MouseButton::Left);
  router.Move({300, -5});  // far off the box, still its drag
  router.Release({300, -5}, MouseButton::Left, /*buttons_left=*/false);
  router.Move({12, 12});
  EXPECT_EQ(log,
            (std::vector<std::string>{"enter P1", "down P1 3,3", "move P1 283,-22", "up P1 283,-22",
                                      "leave P1", "enter P2", "move P2 2,2"}));
}

TEST_F(PointerRouterTest, KeyPixelsLetThePointerThrough) {
  drawn.insert({24, 17});  // one pixel of the upper box's cross
  router.Press({20, 20}, MouseButton::Left);
  EXPECT_EQ(router.Captured(), nullptr);
  router.Release({20, 20}, MouseButton::Left, false);
  router.Move({24, 17});
  EXPECT_EQ(router.Hovered(), &upper);
  EXPECT_EQ(router.Cursor(), PointerShape::HandPoint);
  EXPECT_EQ(log, (std::vector<std::string>{"enter P1", "move P1 7,0"}));
}

TEST_F(PointerRouterTest, AStaleLeaveKeepsTheBoxThePointerStillRestsOn) {
  // The pointer drags the box by a key pixel of its square; the release fills the square; the
  // window system's leave, queued during the drag, arrives after it.
  drawn.insert({24, 17});
  router.Move({24, 17});
  router.Press({24, 17}, MouseButton::Left);
  router.Move({20, 20});
  Fill(upper);
  router.Release({20, 20}, MouseButton::Left, false);
  log.clear();
  router.Leave(core::Point{20, 20});
  EXPECT_EQ(router.Hovered(), &upper);
  EXPECT_TRUE(log.empty());
  // Where the window system cannot tell where the pointer is now (XWayland, over a Wayland
  // window), the leave holds.
  router.Leave(std::nullopt);
  EXPECT_EQ(router.Hovered(), nullptr);
  EXPECT_EQ(log, std::vector<std::string>{"leave P1"});
  router.Move({20, 20});
  log.clear();
  // A real leave: the pointer is elsewhere now.
  router.Leave(core::Point{500, 500});
  EXPECT_EQ(router.Hovered(), nullptr);
  EXPECT_EQ(log, std::vector<std::string>{"leave P1"});
}

TEST_F(PointerRouterTest, APointerArrivingWithoutMovingEntersTheBoxUnderIt) {
  Fill(lower);
  router.Enter({12, 12});
  EXPECT_EQ(log, std::vector<std::string>{"enter P2"});
  router.EnterChild();
  EXPECT_EQ(log, (std::vector<std::string>{"enter P2", "leave P2"}));
}

TEST_F(PointerRouterTest, ACancelledCaptureRoutesTheRestAsIfNoButtonWereDown) {
  Fill(upper);
  router.Press({20, 20}, MouseButton::Left);
  router.CancelCapture();
  log.clear();
  router.Move({300, 300});
  router.Release({300, 300}, MouseButton::Left, false);
  EXPECT_EQ(log, std::vector<std::string>{"leave P1"});
}

TEST_F(PointerRouterTest, HandlerPointsSaturateFarFromTheBox) {
  Fill(upper);
  router.Press({20, 20}, MouseButton::Left);
  upper.Left = 2'147'483'000;
  router.Move({-1000, 20});
  EXPECT_EQ(log.back(), "move P1 -2147483648,3");
}

}  // namespace
}  // namespace toolkit
