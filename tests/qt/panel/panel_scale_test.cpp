/*
 * Tests the panel's scaling on two levels: the arithmetic for rectangles and lengths, and real
 * widgets built at a scale. The arithmetic tests take pairs of design rectangles and check that
 * neighbours still meet after rounding. The widget tests show a panel at scale two, in one case
 * beside one at scale one, and compare geometry, font size and grabbed pixels with the doubled
 * values. ShownPanel does the work of the shared fixture, but takes a factor and can exist twice
 * in one test.
 */
#include "panel/panel_scale.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>

#include "panel/panel_builder.h"
#include "qt/widgets/palette_colour.h"
#include "tests/qt/panel/panel_fixture.h"
#include "panel/panel_commands.h"
#include "panel/panel_design.h"

namespace {

QRect DesignRect(const panel::ControlDesign& design) {
  return {design.left, design.top, design.width, design.height};
}

// Whether two rectangles share an edge (one ends where the other begins) and overlap along it.
bool Touch(const QRect& a, const QRect& b) {
  // Adds the width to x because QRect::right() is one less than that sum. The strict comparisons
  // leave out rectangles that meet only at a corner. For example, 10 by 5 at (0, 0) and 4 by 5 at
  // (10, 2) touch: 0 + 10 equals 10, 0 is below 7 and 2 is below 5.
  const bool side_by_side = (a.x() + a.width() == b.x() || b.x() + b.width() == a.x()) &&
                            a.y() < b.y() + b.height() && b.y() < a.y() + a.height();
  const bool stacked = (a.y() + a.height() == b.y() || b.y() + b.height() == a.y()) &&
                       a.x() < b.x() + b.width() && b.x() < a.x() + a.width();
  return side_by_side || stacked;
}

TEST(PanelScaleTest, ScaledChildrenKeepTheirNeighbourhoodAtEveryQuarterStep) {
  const auto children = panel::ContainerChildren();
  for (const double factor : {1.25, 1.5, 1.75, 2.0, 2.25, 3.0}) {
    SCOPED_TRACE(factor);
    const panel::PanelScale scale(factor);
    for (std::size_t i = 0; i < children.size(); ++i) {
      // Starting at i + 1 visits each pair once, which is enough because both checks are
      // symmetric.
      for (std::size_t j = i + 1; j < children.size(); ++j) {
        const QRect a = DesignRect(children[i]);
        const QRect b = DesignRect(children[j]);
        // Position and size are scaled together because rounding them apart would open gaps. At
        // 1.25, a control at 1 with width 1 would go to 1 and end at 2, while its neighbour at 2
        // would go from 2.5 to 3.
        const QRect scaled_a = qt::ToQRect(scale.ScaledRect(a.x(), a.y(), a.width(), a.height()));
        const QRect scaled_b = qt::ToQRect(scale.ScaledRect(b.x(), b.y(), b.width(), b.height()));
        // Only pairs that are apart in the design must stay apart; those that overlap there may
        // overlap when scaled.
        if (!a.intersects(b)) {
          EXPECT_FALSE(scaled_a.intersects(scaled_b))
              << children[i].name << " " << children[j].name;
        }
        if (Touch(a, b)) {
          EXPECT_TRUE(Touch(scaled_a, scaled_b)) << children[i].name << " " << children[j].name;
        }
      }
    }
  }
}

TEST(PanelScaleTest, LengthsRoundToTheNearestPixelAndFactorsBelowOneCountAsOne) {
  struct Case {
    double factor;
    int design;
    int pixels;
  };
  // Worked values: 1.25 × 235 is 293.75 and gives 294, 1.5 × 11 is 16.5 and the half goes up to
  // 17, and 1.25 × 1 stays 1. The factor 0.5 counts as 1, so 235 is unchanged.
  for (const Case& c :
       {Case{1.0, 235, 235}, Case{1.25, 235, 294}, Case{1.5, 11, 17}, Case{1.75, 1, 2},
        Case{1.25, 1, 1}, Case{2.0, 560, 1120}, Case{0.5, 235, 235}}) {
    EXPECT_EQ(panel::PanelScale(c.factor).Length(c.design), c.pixels)
        << c.factor << " " << c.design;
  }
}

// A shown form holding a panel built at the given scale.
struct ShownPanel {
  explicit ShownPanel(double factor) : form(std::make_unique<PanelForm>()) {
    // Large enough for the panel at scale two, which ends at 8 + 356 = 364 across and 8 + 1122 =
    // 1130 down.
    form->resize(800, 1300);
    factory.UseDispatcher(dispatcher);
    built = panel::BuildPanel(factory, *form, panel::PanelScale(factor));
    form->show();
    // A constructor cannot use GoogleTest's fatal assertions, so a window that is not exposed in
    // time is recorded as a failure and the test goes on.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  // The grab includes the child widgets. The image is in device pixels, so the fixed coordinates
  // used below hold at a device pixel ratio of one.
  [[nodiscard]] static QImage Grab(QWidget& control) { return control.grab().toImage(); }

  toolkit::Dispatcher dispatcher;
  qt::NullWindowSystem windows;
  // The factory is built from windows, which must therefore be declared first. The controls view
  // is likewise made from built before the constructor body fills it.
  qt::WindowFactory factory{windows};
  std::unique_ptr<PanelForm> form;
  panel::PanelControls built;
  QtPanelControls controls{built};
};

TEST(ScaledPanelTest, EveryLengthButThePanelsPlaceDoublesAtScaleTwo) {
  const ShownPanel shown(2.0);
  qt::BevelPanel& panel1 = shown.controls.Container();
  // The corner stays at 8, 8, because it is a place on the form and not a length of the panel. The
  // size doubles from 178 by 561.
  EXPECT_EQ(panel1.geometry(), QRect(8, 8, 356, 1122));
  EXPECT_EQ(panel1.font().pixelSize(), 22);
  for (const panel::PanelControl& child : shown.controls.All().subspan(1)) {
    const QRect designed = DesignRect(*child.design);
    // Children are placed relative to the panel, so unlike the panel itself they have their
    // position doubled as well as their size.
    EXPECT_EQ((&qt::WidgetOf(*child.control))->geometry(), QRect(designed.topLeft() * 2, designed.size() * 2))
        << child.design->name;
    EXPECT_EQ((&qt::WidgetOf(*child.control))->font().pixelSize(), 22) << child.design->name;
  }

  // The toggle sets pixel heights and has to be given the scale the panel was built with: 560
  // becomes 1120 and 235 becomes 470.
  panel::ToggleFold(panel1, shown.controls.FoldButton(), shown.controls.Scale());
  EXPECT_EQ(panel1.geometry(), QRect(8, 8, 356, 1120));
  panel::ToggleFold(panel1, shown.controls.FoldButton(), shown.controls.Scale());
  EXPECT_EQ(panel1.geometry(), QRect(8, 8, 356, 470));
}

// The colour a grab shows at a point, as #rrggbb.
QString At(const QImage& image, int x, int y) {
  // The name leaves out alpha, so only the visible colour is compared, and a failed check prints
  // readable values.
  return image.pixelColor(x, y).name();
}

TEST(ScaledPanelTest, BevelsFramesAndOutlinesAreTwoPixelsWideAtScaleTwo) {
  const ShownPanel shown(2.0);
  const QPalette& palette = shown.controls.Container().palette();
  const QString light = palette.color(QPalette::Light).name();
  const QString dark = palette.color(QPalette::Dark).name();
  const QString face = qt::ToQColor(shown.controls.Container().Colour()).name();

  const QImage panel = shown.Grab(shown.controls.Container());
  const int bottom = panel.height() - 1;
  const int right = panel.width() - 1;
  // Each check reads three pixels inward from an edge: two of bevel, then the panel's face. The
  // grab contains the children, so x = 200 and y = 24 have to stay clear of controls near the
  // edges.
  EXPECT_EQ((std::vector<QString>{At(panel, 200, 0), At(panel, 200, 1), At(panel, 200, 2)}),
            (std::vector<QString>{light, light, face}));
  EXPECT_EQ((std::vector<QString>{At(panel, 0, 24), At(panel, 1, 24), At(panel, 2, 24)}),
            (std::vector<QString>{light, light, face}));
  // The image is 1122 high, so the bottom row is 1121: rows 1121 and 1120 are dark and 1119 shows
  // the face again.
  EXPECT_EQ((std::vector<QString>{At(panel, 200, bottom), At(panel, 200, bottom - 1),
                                  At(panel, 200, bottom - 2)}),
            (std::vector<QString>{dark, dark, face}));
  EXPECT_EQ((std::vector<QString>{At(panel, right, 24), At(panel, right - 1, 24),
                                  At(panel, right - 2, 24)}),
            (std::vector<QString>{dark, dark, face}));

  qt::Edit& o_x_field = shown.controls.Edit({core::MarkerId::O, core::Axis::X});
  const QImage field = shown.Grab(o_x_field);  // flat frame, window colour inside
  const QString window = qt::ToQColor(o_x_field.Colour()).name();
  EXPECT_EQ((std::vector<QString>{At(field, 0, 15), At(field, 1, 15), At(field, 2, 15)}),
            (std::vector<QString>{dark, dark, window}));
  const int field_right = field.width() - 1;
  EXPECT_EQ((std::vector<QString>{At(field, field_right, 15), At(field, field_right - 1, 15),
                                  At(field, field_right - 2, 15)}),
            (std::vector<QString>{dark, dark, window}));
  // The frame takes the last two columns, so this column is the second one inside it.
  const int clear_x = field_right - 3;  // right of the text
  const int field_bottom = field.height() - 1;
  EXPECT_EQ(
      (std::vector<QString>{At(field, clear_x, 0), At(field, clear_x, 1), At(field, clear_x, 2)}),
      (std::vector<QString>{dark, dark, window}));
  EXPECT_EQ(
      (std::vector<QString>{At(field, clear_x, field_bottom), At(field, clear_x, field_bottom - 1),
                            At(field, clear_x, field_bottom - 2)}),
      (std::vector<QString>{dark, dark, window}));

  const QImage swatch =
      shown.Grab(shown.controls.ColourSwatch(panel::Swatch::Line));  // black outline
  const QString black = QColor(Qt::black).name();
  EXPECT_EQ(At(swatch, 0, 12), black);
  EXPECT_EQ(At(swatch, 1, 12), black);
  // Checks only that the outline ends after two pixels; the fill colour of the swatch does not
  // matter here.
  EXPECT_NE(At(swatch, 2, 12), black);
}

// The bounding box of the pixels in the left part of a check box that differ from its
// background: the box and its mark.
QRect MarkBounds(const QImage& image, int width) {
  // Takes the top right pixel as background, so the caption must not reach that corner.
  const QColor background = image.pixelColor(image.width() - 1, 0);
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < width; ++x) {
      // Uniting with a null rectangle gives the other one, so the first differing pixel starts the
      // bounds. Pixels at (2, 3) and (5, 7) give a 4 by 5 rectangle at (2, 3). If nothing differs,
      // the result stays empty.
      if (image.pixelColor(x, y) != background) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

TEST(ScaledPanelTest, CheckBoxesDrawTheirBoxAndMarkAtTheScale) {
  const ShownPanel plain(1.0);
  const ShownPanel doubled(2.0);
  for (panel::Switch name : {panel::Switch::StayOnTop, panel::Switch::LineAB}) {  // ticked, and not
    SCOPED_TRACE(plain.controls.CheckBox(name).Name());
    // Only the leftmost 15 columns are searched, and 30 at scale two, so that the caption does not
    // widen the bounds.
    const QRect box = MarkBounds(ShownPanel::Grab(plain.controls.CheckBox(name)), 15);
    // An empty rectangle doubled is still empty, so without this stop a box that is drawn at
    // neither scale would pass the comparison.
    ASSERT_FALSE(box.isEmpty());
    EXPECT_EQ(MarkBounds(ShownPanel::Grab(doubled.controls.CheckBox(name)), 30),
              QRect(box.topLeft() * 2, box.size() * 2));
  }
}

}  // namespace
