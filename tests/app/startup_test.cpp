#include "tests/app/form_fixture.h"

namespace app_test {
namespace {

using StartupTest = FormTest;

TEST_F(StartupTest, MarkersPanelSwatchesAndStateAreSetByTheCreationHandler) {
  struct Expected {
    toolkit::PaintBox& box;
    int left, top;
  };
  for (const Expected& m : {Expected{Form().P0(), 400, 199}, Expected{Form().P1(), 400, 8},
                            Expected{Form().P2(), 248, 199}}) {
    SCOPED_TRACE(m.box.Name());
    EXPECT_EQ(m.box.Left, m.left);
    EXPECT_EQ(m.box.Top, m.top);
    EXPECT_EQ(m.box.Width, 14);
    EXPECT_EQ(m.box.Height, 14);
  }
  EXPECT_EQ(Controls().Panel1().height(), 235);
  EXPECT_EQ(Controls().Panel4().y(), 210);
  EXPECT_EQ(Controls().Panel4().Caption(), "▼");
  EXPECT_EQ(Controls().Shape("Shape1").FillColor(), toolkit::kSkyBlue);
  EXPECT_EQ(Controls().Shape("Shape2").FillColor(), toolkit::kLime);
  EXPECT_EQ(Controls().Shape("Shape3").FillColor(), toolkit::kRed);
  EXPECT_FALSE(Form().State().Moving);
  EXPECT_EQ(Form().State().SnapMode, 0);
  EXPECT_EQ(Form().State().Selected, "");
}

TEST_F(StartupTest, WindowFillsTheWorkAreaAndIsShapedToWhatItDraws) {
  EXPECT_EQ(Form().Form1().geometry(), QRect(0, 0, 800, 600));
  EXPECT_EQ(Form().PaintBox1().Width, 800);
  EXPECT_EQ(Form().PaintBox1().Height, 600);
  EXPECT_TRUE(Form().Form1().StayOnTop());
  ASSERT_GT(windows_.shape_count, 0);
  EXPECT_EQ(Form().Form1().windowTitle(), "Vantor");
}

// The start-up repaint runs with Moving set, so the readouts show the start positions at once.
TEST_F(StartupTest, StartUpRepaintFillsTheMeasureReadoutsAndHints) {
  const std::pair<const char*, const char*> expected[] = {{"Edit1", "90"},
                                                          {"Edit3", "90"},
                                                          {"Edit10", "270"},
                                                          {"Edit9", "270"},
                                                          {"zah0x", "407"},
                                                          {"zah0y", "206"},
                                                          {"zah1x", "407"},
                                                          {"zah1y", "15"},
                                                          {"zah2x", "255"},
                                                          {"zah2y", "206"},
                                                          {"Edit5", "191"},
                                                          {"Edit4", "191"},
                                                          {"Edit6", "152"},
                                                          {"Edit7", "152"},
                                                          {"Edit8", "244"},
                                                          {"Edit13", "重心座標x"},
                                                          {"Edit2", "244.10038918445"}};
  for (const auto& [field, text] : expected) EXPECT_EQ(Text(field), text) << field;
  EXPECT_EQ(Form().P0().Hint, "(407,206)");
  EXPECT_EQ(Form().P1().Hint, "(407,15)");
  EXPECT_EQ(Form().P2().Hint, "(255,206)");
}

TEST_F(StartupTest, FirstFrameShowsLegsArcAndCrossesOnTheKeyColour) {
  EXPECT_EQ(PixelAt(407, 100), toolkit::kRed);   // vertical leg OA
  EXPECT_EQ(PixelAt(300, 206), toolkit::kRed);   // horizontal leg OB
  EXPECT_EQ(PixelAt(407, 206), toolkit::kLime);  // O's cross covers the legs' meeting point
  EXPECT_EQ(PixelAt(400, 206), toolkit::kLime);  // O's horizontal stroke, column 0
  EXPECT_EQ(PixelAt(407, 8), toolkit::kLime);    // A's vertical stroke, row 0
  EXPECT_EQ(PixelAt(600, 400), toolkit::kFuchsia);
  EXPECT_EQ(PixelAt(420, 100), toolkit::kFuchsia);
}

}  // namespace
}  // namespace app_test
