/*
 * Checks the form with its control panel drawn at twice its normal size: folding, dragging and the
 * limits at the screen's edge must use the drawn size, while the markers stay 14 pixels wide.
 */
#include "tests/app/form_fixture.h"

namespace app_test {
namespace {

// The window with its panel drawn at 200 %.
class ScaledPanelTest : public FormTest {
 protected:
  // Runs after the base class's constructor and before gtest calls SetUp().
  ScaledPanelTest() { panel_scale_ = panel::PanelScale(2.0); }
};

TEST_F(ScaledPanelTest, PanelFoldsAtTheScaleWhileTheMarkersKeepTheirDevicePixels) {
  toolkit::Panel& panel1 = Controls().Panel1();
  EXPECT_EQ(panel1.geometry(), QRect(8, 8, 356, 470));
  EXPECT_EQ(Controls().Panel4().geometry(), QRect(304, 420, 40, 40));
  for (const toolkit::PaintBox* marker : {&Form().P0(), &Form().P1(), &Form().P2()}) {
    EXPECT_EQ(marker->Width, 14) << marker->Name();
    EXPECT_EQ(marker->Height, 14) << marker->Name();
  }
  EXPECT_EQ(Form().P2().Left, 248);
  // The readout gives the marker's centre: 248 + 14 / 2 = 255.
  EXPECT_EQ(Text({core::MarkerId::P2, core::Axis::X}), "255");

  Click(Controls().Panel4());
  EXPECT_EQ(panel1.geometry(), QRect(8, 8, 356, 1120));
  Click(Controls().Panel4());
  EXPECT_EQ(panel1.geometry(), QRect(8, 8, 356, 470));
}

TEST_F(ScaledPanelTest, ReleasedPanelIsPulledBackOntoTheScreenByItsDrawnSize) {
  toolkit::Panel& panel = Controls().Panel1();
  QTest::mousePress(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
  QTest::mouseMove(&panel, QPoint(700, 500));
  // QTest positions are relative to the panel, so the pointer moves by (600, 490) and the panel
  // goes from (8, 8) to (608, 498), past the screen's edge. Only the release pulls it back, to 800
  // - 356 = 444 and 600 - 470 = 130.
  EXPECT_EQ(panel.pos(), QPoint(608, 498));
  QTest::mouseRelease(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(700, 500));
  // The screen is 800 x 600; the panel is drawn 356 x 470.
  EXPECT_EQ(panel.geometry(), QRect(444, 130, 356, 470));
}

}  // namespace
}  // namespace app_test
