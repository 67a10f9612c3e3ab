/*
 * Checks the control panel at a scale of 2 while the markers stay 14 pixels wide and high. The
 * fixture sets the scale before the window is used, and the tests then fold or drag the panel and
 * compare its drawn geometry.
 */
#include "tests/qt/app/form_fixture.h"

namespace app_test {
namespace {

// The window with its panel drawn at 200 %.
class ScaledPanelTest : public MainWindowTest {
 protected:
  // Set in the constructor because GoogleTest runs it before SetUp.
  ScaledPanelTest() { panel_scale_ = panel::PanelScale(2.0); }
};

TEST_F(ScaledPanelTest, PanelFoldsAtTheScaleWhileTheMarkersKeepTheirDevicePixels) {
  qt::BevelPanel& panel1 = Controls().Container();
  EXPECT_EQ(panel1.geometry(), QRect(8, 8, 356, 470));
  EXPECT_EQ(Controls().FoldButton().geometry(), QRect(304, 420, 40, 40));
  for (const toolkit::PaintBox* marker :
       {&Form().MarkerO(), &Form().MarkerA(), &Form().MarkerB()}) {
    EXPECT_EQ(marker->Width, 14) << marker->Name();
    EXPECT_EQ(marker->Height, 14) << marker->Name();
  }
  EXPECT_EQ(Form().MarkerB().Left, 248);
  EXPECT_EQ(Text({core::MarkerId::B, core::Axis::X}), "255");

  Click(Controls().FoldButton());
  EXPECT_EQ(panel1.geometry(), QRect(8, 8, 356, 1120));
  Click(Controls().FoldButton());
  EXPECT_EQ(panel1.geometry(), QRect(8, 8, 356, 470));
}

TEST_F(ScaledPanelTest, ReleasedPanelIsPulledBackOntoTheScreenByItsDrawnSize) {
  qt::BevelPanel& panel = Controls().Container();
  QTest::mousePress(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
  QTest::mouseMove(&panel, QPoint(700, 500));
  // The pointer moves by (600, 490) from the press, so the panel goes from (8, 8) to (608, 498),
  // partly off the screen until the release.
  EXPECT_EQ(panel.pos(), QPoint(608, 498));
  QTest::mouseRelease(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(700, 500));
  // The screen is 800 x 600; the panel is drawn 356 x 470.
  EXPECT_EQ(panel.geometry(), QRect(444, 130, 356, 470));
}

}  // namespace
}  // namespace app_test
