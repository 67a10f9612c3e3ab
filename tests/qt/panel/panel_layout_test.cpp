/*
 * Compares the panel built at scale one with its design table: places, colours, fonts, cursors,
 * stacking, tab order, clipping when folded, and typed access to the controls. The child loops
 * skip the first built control, which is the container, and take the rest beside their design
 * rows. Helpers turn design colours and cursors into Qt values and read text and colours from
 * whichever widget type a control has. Where focus or clipping matters, the tests send real key
 * and mouse events and let Qt decide who receives them.
 */
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>

#include "panel/panel_commands.h"
#include "panel/panel_design.h"
#include "tests/qt/panel/panel_fixture.h"
#include "qt/widgets/label.h"

namespace {

using Kind = toolkit::ComponentKind;
using core::Axis;
using core::MarkerId;
using core::Readout;
using panel::ControlDesign;
using panel::DesignColour;
using panel::Swatch;
using panel::Switch;

// Reads the application palette at each call, so the expected colours follow the system theme the
// tests run under instead of being fixed values.
QColor SystemColour(QPalette::ColorRole role) {
  return QApplication::palette().color(role);
}

// A design colour as the panel should show it: the system colours from the palette roles that Qt
// fills from the same Windows system colours, a fixed colour as its $BBGGRR value.
QColor Shown(const panel::DesignColour& colour, const QColor& panel_colour) {
  // Parent resolves to the container's colour, which the caller passes in. Fixed leaves the switch
  // and is split into channels below; with red in the low byte, $0000FF is pure red, not blue.
  switch (colour.source) {
    case panel::DesignColour::Source::Light3D:
      return SystemColour(QPalette::Midlight);
    case panel::DesignColour::Source::Window:
      return SystemColour(QPalette::Base);
    case panel::DesignColour::Source::WindowText:
      return SystemColour(QPalette::WindowText);
    case panel::DesignColour::Source::Parent:
      return panel_colour;
    case panel::DesignColour::Source::Fixed:
      break;
  }
  return {core::RedOf(colour.fixed), core::GreenOf(colour.fixed), core::BlueOf(colour.fixed)};
}

// Default has no shape of its own and ends at BitmapCursor, which none of the named cases returns.
// The caller skips rows with Default, because such a control is not expected to have a particular
// cursor.
Qt::CursorShape CursorShape(panel::DesignCursor cursor) {
  switch (cursor) {
    case panel::DesignCursor::Arrow:
      return Qt::ArrowCursor;
    case panel::DesignCursor::HandPoint:
      return Qt::PointingHandCursor;
    case panel::DesignCursor::SizeAll:
      return Qt::SizeAllCursor;
    case panel::DesignCursor::Default:
      break;
  }
  return Qt::BitmapCursor;
}

// The text, font colour and background colour a control shows; a swatch shows none of them.
struct Looks {
  std::string text;
  QColor ink;
  QColor back;
};

// Tries the four widget types in turn. A control that is none of them gives an empty result, and
// the design comparison then leaves out text and colours for it while still checking its name,
// place, focus and font.
std::optional<Looks> LooksOf(toolkit::Component& control) {
  if (auto* panel = dynamic_cast<qt::BevelPanel*>(&control)) {
    return Looks{panel->Caption(), panel->QtFontColour(), panel->QtColour()};
  }
  if (auto* label = dynamic_cast<qt::Label*>(&control)) {
    return Looks{label->Caption(), label->QtFontColour(), label->QtColour()};
  }
  if (auto* edit = dynamic_cast<qt::Edit*>(&control)) {
    return Looks{edit->Text(), edit->QtFontColour(), edit->QtColour()};
  }
  if (auto* box = dynamic_cast<qt::CheckBox*>(&control)) {
    return Looks{box->Caption(), box->QtFontColour(), box->QtColour()};
  }
  return std::nullopt;
}

using PanelLayoutTest = PanelFixture;

TEST_F(PanelLayoutTest, ContainerStandsAsDesigned) {
  qt::BevelPanel& panel1 = Container();
  EXPECT_EQ(panel1.Kind(), Kind::BevelPanel);
  EXPECT_EQ(panel1.Name(), "Panel1");
  EXPECT_EQ(panel1.parentWidget(), form_.get());
  // The height as built is 561. It differs from both fold heights, 560 and 235, which apply only
  // after the first toggle.
  EXPECT_EQ(panel1.geometry(), QRect(8, 8, 178, 561));
  EXPECT_EQ(panel1.Caption(), "");
  EXPECT_EQ(panel1.QtColour(), SystemColour(QPalette::Midlight));
  EXPECT_EQ(panel1.BevelOuter(), toolkit::PanelBevel::Raised);
  EXPECT_EQ(panel1.BevelInner(), toolkit::PanelBevel::None);
  EXPECT_EQ(panel1.cursor().shape(), Qt::SizeAllCursor);
  EXPECT_EQ(panel1.font().pixelSize(), 11);
}

TEST_F(PanelLayoutTest, EveryChildMatchesTheDesign) {
  const QColor panel_colour = Container().QtColour();
  // The container is the first entry of the list. Dropping it makes index i mean the same control
  // in the built list and in the design rows.
  const auto children = controls_.All().subspan(1);
  const auto rows = panel::ContainerChildren();
  // Has to be fatal, because the loop uses one index for both lists and would otherwise read past
  // the end of the shorter one.
  ASSERT_EQ(children.size(), rows.size());
  // QObject::children() lists every child object, not only the designed controls, so this also
  // rules out extra helper widgets or a layout under the container.
  ASSERT_EQ(Container().children().size(), static_cast<qsizetype>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const panel::ControlDesign& row = rows[i];
    const panel::PanelControl& child = children[i];
    SCOPED_TRACE(std::string(row.name));
    // Compares addresses, not contents: the built control has to point at the row in the shared
    // design table. A copy with equal values would fail.
    EXPECT_EQ(child.design, &row);
    EXPECT_EQ(child.control->Name(), row.name);
    EXPECT_EQ(child.control->Kind(), row.kind);
    EXPECT_EQ((&qt::WidgetOf(*child.control))->parentWidget(), &Container());
    EXPECT_EQ((&qt::WidgetOf(*child.control))->geometry(), QRect(row.left, row.top, row.width, row.height));
    // A control without looks, such as a swatch, skips this block.
    if (const std::optional<Looks> looks = LooksOf(*child.control)) {
      EXPECT_EQ(looks->text, row.text);
      EXPECT_EQ(looks->ink, Shown(row.font_colour, panel_colour));
      EXPECT_EQ(looks->back, Shown(row.background, panel_colour));
    }
    // Tab focus is one bit of the policy. A widget that takes focus by tab and by click therefore
    // counts as a tab stop, while one that takes it by click alone does not.
    EXPECT_EQ(((&qt::WidgetOf(*child.control))->focusPolicy() & Qt::TabFocus) != 0, row.tab_stop);
    EXPECT_EQ((&qt::WidgetOf(*child.control))->font().pixelSize(), 11);
    // Compares with the container's own font families instead of a literal name, so the check does
    // not depend on which fonts are installed.
    EXPECT_EQ((&qt::WidgetOf(*child.control))->font().families(), Container().font().families());
  }
}

TEST_F(PanelLayoutTest, FramesCursorsMarksAndInputMethodAsDesigned) {
  for (const panel::PanelControl& child : controls_.All().subspan(1)) {
    const panel::ControlDesign& row = *child.design;
    SCOPED_TRACE(std::string(row.name));
    // The design's framed flag means different things by type: a flat frame on an edit field, a
    // raised outer bevel on a button. The type has to be found before the flag can be checked.
    if (auto* edit = dynamic_cast<qt::Edit*>(child.control)) {
      EXPECT_EQ(edit->HasFlatFrame(), row.framed);
      EXPECT_EQ(edit->InputMethodEnabled(), row.input_method);
    }
    if (auto* box = dynamic_cast<qt::CheckBox*>(child.control)) {
      EXPECT_EQ(box->Checked(), row.checked);
    }
    if (auto* button = dynamic_cast<qt::BevelPanel*>(child.control)) {
      EXPECT_EQ(button->BevelOuter(),
                row.framed ? toolkit::PanelBevel::Raised : toolkit::PanelBevel::None);
      // The inner bevel starts off for every button, whatever the framed flag says, because it is
      // the part that the hover effect switches on and off.
      EXPECT_EQ(button->BevelInner(), toolkit::PanelBevel::None);
    }
    // A Default cursor makes no demand on the widget, so such rows are passed over.
    if (row.cursor != panel::DesignCursor::Default) {
      EXPECT_EQ((&qt::WidgetOf(*child.control))->cursor().shape(), CursorShape(row.cursor));
    }
  }

  // A few designed values as the panel shows them.
  for (core::Readout readout : {core::Readout::WholeComplement, core::Readout::Complement}) {
    EXPECT_FALSE(controls_.Edit(readout).HasFlatFrame()) << controls_.Edit(readout).Name();
  }
  for (qt::Edit* edit :
       {&controls_.Edit(core::Readout::WholeAngle), &controls_.Edit({core::MarkerId::O, core::Axis::X}),
        &controls_.Edit(core::Readout::DistanceAB), &controls_.Edit(core::Readout::CentroidX),
        &controls_.Edit(core::Readout::ExcentreCY)}) {
    EXPECT_TRUE(edit->HasFlatFrame()) << edit->Name();
  }
  for (core::MarkerId marker : core::kAllMarkers) {
    for (core::Axis axis : core::kBothAxes) {
      EXPECT_FALSE(controls_.Edit({marker, axis}).InputMethodEnabled())
          << controls_.Edit({marker, axis}).Name();
    }
  }
  EXPECT_TRUE(controls_.Edit(core::Readout::Angle).InputMethodEnabled());
  EXPECT_TRUE(controls_.CheckBox(panel::Switch::StayOnTop).Checked());
  for (panel::Switch box : {panel::Switch::LineAB, panel::Switch::Incentre, panel::Switch::Centroid, panel::Switch::Circumcentre,
                     panel::Switch::Orthocentre, panel::Switch::Excentres}) {
    EXPECT_FALSE(controls_.CheckBox(box).Checked()) << controls_.CheckBox(box).Name();
  }
  EXPECT_EQ(WidgetNamed(controls_, "Label1")->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(controls_.ColourSwatch(panel::Swatch::Cross).cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(controls_.FoldButton().cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(controls_.CloseButton().BevelOuter(), toolkit::PanelBevel::None);
  EXPECT_EQ(controls_.HelpButton().BevelInner(), toolkit::PanelBevel::None);
}

TEST_F(PanelLayoutTest, ChildrenAreStackedInTheDesignedOrder) {
  std::vector<std::string> expected_bottom_to_top;
  for (const panel::ControlDesign& row : panel::ContainerChildren()) {
    expected_bottom_to_top.emplace_back(row.name);
  }
  std::vector<std::string> stacked;
  // Qt keeps sibling widgets in this list in stacking order with the topmost last, and raising or
  // lowering a widget moves its entry. The list therefore shows the actual stacking, not just the
  // order of creation. The cast goes from the QObject side of a widget across to its component
  // side and skips objects that have none.
  for (QObject* child : Container().children()) {
    if (auto* component = dynamic_cast<toolkit::Component*>(child)) {
      stacked.push_back(component->Name());
    }
  }
  EXPECT_EQ(stacked, expected_bottom_to_top);
}

TEST_F(PanelLayoutTest, TabVisitsTheTabStopsInTabOrderIncludingTheFoldedPart) {
  std::vector<const panel::PanelControl*> stops;
  for (const panel::PanelControl& child : controls_.All().subspan(1)) {
    if (child.design->tab_stop) stops.push_back(&child);
  }
  // The table is in stacking order, which need not be the tab order, so the stops are sorted by
  // their designed tab number before the walk.
  std::ranges::sort(stops, {}, [](const panel::PanelControl* c) { return c->design->tab_order; });
  ASSERT_EQ(stops.size(), 37u);  // 0 to 39 less the three small buttons

  // Two toggles are needed to reach the folded size. The new panel is 561 high but already counts
  // as folded, so the first call unfolds it to 560 and the second folds it to 235.
  panel::ToggleFold(Container(), controls_.FoldButton());
  panel::ToggleFold(Container(), controls_.FoldButton());  // folded: 235 high
  form_->activateWindow();
  // Without an active window the application has no focus widget, and the key events below would
  // have no receiver.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  (&qt::WidgetOf(*stops.front()->control))->setFocus(Qt::TabFocusReason);
  // Each Tab goes to the widget that holds the focus at that moment, so one wrong step would shift
  // all later ones; the fatal check stops at the first. Fields below the fold still have to take
  // focus, because folding clips them but does not hide or disable them. The walk makes 36 steps
  // for 37 stops and does not test the wrap back to the first.
  for (std::size_t i = 1; i < stops.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), (&qt::WidgetOf(*stops[i]->control)))
        << "after " << stops[i - 1]->design->name;
  }
}

TEST_F(PanelLayoutTest, FoldedPanelCutsOffTheLowerPart) {
  // Resizes the container directly instead of toggling, so that clipping by the parent's height is
  // the only thing under test.
  Container().resize(Container().width(), panel::kFoldedHeight);
  qt::CheckBox& centroid_box = controls_.CheckBox(panel::Switch::Centroid);
  // The box itself is never hidden. Its visible region is empty because it lies wholly below the
  // container's bottom edge.
  EXPECT_TRUE(centroid_box.visibleRegion().isEmpty());
  EXPECT_TRUE(controls_.Edit(core::Readout::ExcentreCY).visibleRegion().isEmpty());
  EXPECT_FALSE(controls_.CheckBox(panel::Switch::LineAB).visibleRegion().isEmpty());
  EXPECT_FALSE(controls_.FoldButton().visibleRegion().isEmpty());

  // A click where the box would be is not the box's.
  int releases = 0;
  centroid_box.OnMouseUp = [&](toolkit::Component&, toolkit::MouseButton, int, int) { ++releases; };
  // The point is mapped to the form as if the box were visible. It falls below the folded panel,
  // so Qt finds the form there and neither the tick nor the handler may react.
  Click(centroid_box, Qt::LeftButton, {5, 8});
  EXPECT_FALSE(centroid_box.Checked());
  EXPECT_EQ(releases, 0);

  Container().resize(Container().width(), panel::kUnfoldedHeight);
  EXPECT_FALSE(centroid_box.visibleRegion().isEmpty());
  // The same click at the same point now has to reach the box. This also proves that the handler
  // works, so the zero count above was not due to a handler that never runs.
  Click(centroid_box, Qt::LeftButton, {5, 8});
  EXPECT_TRUE(centroid_box.Checked());
  EXPECT_EQ(releases, 1);
}

// What each typed place holds, by the component name the design gives that control; every control
// but the labels is held in exactly one place.
TEST_F(PanelLayoutTest, TheTypedViewHoldsEachControlWhereItsFieldBelongs) {
  // clang-format off
  const std::vector<std::pair<toolkit::Component*, const char*>> held = {
    {&controls_.Container(), "Panel1"}, {&controls_.CloseButton(), "Panel2"},
    {&controls_.HelpButton(), "Panel3"}, {&controls_.FoldButton(), "Panel4"},
    {&controls_.Edit(core::Readout::WholeAngle), "Edit3"},       {&controls_.Edit(core::Readout::Angle), "Edit1"},
    {&controls_.Edit(core::Readout::WholeComplement), "Edit9"},  {&controls_.Edit(core::Readout::Complement), "Edit10"},
    {&controls_.Edit(core::Readout::WholeDistanceOA), "Edit4"},  {&controls_.Edit(core::Readout::DistanceOA), "Edit5"},
    {&controls_.Edit(core::Readout::WholeDistanceOB), "Edit7"},  {&controls_.Edit(core::Readout::DistanceOB), "Edit6"},
    {&controls_.Edit(core::Readout::WholeDistanceAB), "Edit8"},  {&controls_.Edit(core::Readout::DistanceAB), "Edit2"},
    {&controls_.Edit(core::Readout::CentroidX), "Edit13"},       {&controls_.Edit(core::Readout::CentroidY), "Edit14"},
    {&controls_.Edit(core::Readout::IncentreX), "Edit11"},       {&controls_.Edit(core::Readout::IncentreY), "Edit12"},
    {&controls_.Edit(core::Readout::CircumcentreX), "Edit15"},   {&controls_.Edit(core::Readout::CircumcentreY), "Edit16"},
    {&controls_.Edit(core::Readout::OrthocentreX), "Edit18"},    {&controls_.Edit(core::Readout::OrthocentreY), "Edit17"},
    {&controls_.Edit(core::Readout::ExcentreAX), "Edit19"},      {&controls_.Edit(core::Readout::ExcentreAY), "Edit20"},
    {&controls_.Edit(core::Readout::ExcentreBX), "Edit21"},      {&controls_.Edit(core::Readout::ExcentreBY), "Edit22"},
    {&controls_.Edit(core::Readout::ExcentreCX), "Edit23"},      {&controls_.Edit(core::Readout::ExcentreCY), "Edit24"},
    {&controls_.Edit({core::MarkerId::O, core::Axis::X}), "zah0x"},   {&controls_.Edit({core::MarkerId::O, core::Axis::Y}), "zah0y"},
    {&controls_.Edit({core::MarkerId::A, core::Axis::X}), "zah1x"},   {&controls_.Edit({core::MarkerId::A, core::Axis::Y}), "zah1y"},
    {&controls_.Edit({core::MarkerId::B, core::Axis::X}), "zah2x"},   {&controls_.Edit({core::MarkerId::B, core::Axis::Y}), "zah2y"},
    {&controls_.CheckBox(panel::Switch::StayOnTop), "CheckBox1"}, {&controls_.CheckBox(panel::Switch::LineAB), "CheckBox2"},
    {&controls_.CheckBox(panel::Switch::Incentre), "CheckBox3"},  {&controls_.CheckBox(panel::Switch::Centroid), "CheckBox4"},
    {&controls_.CheckBox(panel::Switch::Circumcentre), "CheckBox5"},
    {&controls_.CheckBox(panel::Switch::Orthocentre), "CheckBox6"},
    {&controls_.CheckBox(panel::Switch::Excentres), "CheckBox7"},
    {&controls_.ColourSwatch(panel::Swatch::Line), "Shape1"}, {&controls_.ColourSwatch(panel::Swatch::Cross), "Shape2"},
    {&controls_.ColourSwatch(panel::Swatch::Axis), "Shape3"},
  };
  // clang-format on
  std::set<const toolkit::Component*> distinct;
  for (const auto& [component, name] : held) {
    // Not fatal, so one wrong entry does not keep the remaining places from being checked.
    EXPECT_EQ(component->Name(), name);
    distinct.insert(component);
  }
  // The set drops repeated pointers, so equal sizes mean that no control is returned by two typed
  // places.
  EXPECT_EQ(distinct.size(), held.size());
  // Labels have no typed place and are found by kind. They have to be counted from the full list
  // to make the sum below complete.
  const auto labels = std::ranges::count_if(controls_.All(), [](const panel::PanelControl& c) {
    return c.control->Kind() == Kind::Label;
  });
  // The table has 44 entries: 4 panels, 30 edit fields, 7 check boxes and 3 swatches. As they are
  // distinct, adding the labels must give the size of the whole list; a new control of another
  // kind without a table entry breaks the sum.
  EXPECT_EQ(held.size() + static_cast<std::size_t>(labels), controls_.All().size());
}

}  // namespace
