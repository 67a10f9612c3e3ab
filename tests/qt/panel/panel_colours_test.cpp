#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "panel/panel_builder.h"
#include "tests/qt/panel/panel_fixture.h"
#include "qt/widgets/label.h"

namespace {

// The colour a control is filled with and the colour of its text, whatever its kind.
struct Colouring {
  QColor back;
  QColor ink;
};

Colouring ColouringOf(QWidget* control) {
  if (auto* panel = dynamic_cast<qt::BevelPanel*>(control)) {
    return {panel->QtColour(), panel->QtFontColour()};
  }
  if (auto* label = dynamic_cast<qt::Label*>(control)) {
    return {label->QtColour(), label->QtFontColour()};
  }
  if (auto* edit = dynamic_cast<qt::Edit*>(control)) {
    return {edit->QtColour(), edit->QtFontColour()};
  }
  if (auto* box = dynamic_cast<qt::CheckBox*>(control)) {
    return {box->QtColour(), box->QtFontColour()};
  }
  return {};
}

// Every system colour of the design comes from the palette role that Qt fills from the same
// Windows system colour. The form's palette gives each role a colour of its own, so a control
// that takes the wrong role shows it.
TEST(PanelColoursTest, SystemColoursComeFromTheirOwnPaletteRoles) {
  QPalette palette;
  const std::vector<std::pair<QPalette::ColorRole, QColor>> roles = {
      {QPalette::Window, QColor(0x10, 0x20, 0x30)},   {QPalette::WindowText, QColor(0x11, 0, 0)},
      {QPalette::Base, QColor(0xF1, 0xF2, 0xF3)},     {QPalette::Text, QColor(0x12, 0, 0)},
      {QPalette::Button, QColor(0x13, 0x13, 0x13)},   {QPalette::Light, QColor(0xFE, 0xFE, 0xFE)},
      {QPalette::Midlight, QColor(0xD4, 0xD0, 0xC8)}, {QPalette::Mid, QColor(0x80, 0x80, 0x81)},
      {QPalette::Dark, QColor(0x40, 0x40, 0x41)},     {QPalette::Shadow, QColor(0x01, 0x02, 0x03)},
  };
  for (const auto& [role, colour] : roles) palette.setColor(role, colour);
  PanelForm form;
  form.setPalette(palette);
  toolkit::Dispatcher dispatcher;
  qt::NullWindowSystem windows;
  qt::WindowFactory factory(windows);
  factory.UseDispatcher(dispatcher);
  const panel::PanelControls built = panel::BuildPanel(factory, form);
  const QtPanelControls controls(built);

  const QColor light_3d = palette.color(QPalette::Midlight);
  const QColor window = palette.color(QPalette::Base);
  const QColor window_text = palette.color(QPalette::WindowText);
  struct Row {
    QWidget* control;
    QColor back;
    QColor ink;
  };
  using core::Axis;
  using core::MarkerId;
  using core::Readout;
  // clang-format off
  const std::vector<Row> rows = {
    {&controls.Container(), light_3d, window_text},                       // cl3DLight, clWindowText
    {WidgetNamed(controls, "Label1"), light_3d, window_text},          // the panel's colour
    {&controls.Edit(core::Readout::WholeAngle), light_3d, window_text},      // a read-only readout on cl3DLight
    {&controls.Edit(core::Readout::Complement), light_3d, QColor(0xAF, 0xAF, 0xAF)},
    {&controls.Edit({core::MarkerId::O, core::Axis::X}), window, window_text},    // a coordinate field on clWindow
    {&controls.Edit({core::MarkerId::B, core::Axis::Y}), window, window_text},
    {&controls.Edit(core::Readout::CentroidX), light_3d, QColor(0x80, 0x80, 0x80)},
    {&controls.CheckBox(panel::Switch::StayOnTop), light_3d, window_text},
    {&controls.FoldButton(), light_3d, window_text},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(dynamic_cast<toolkit::Component&>(*row.control).Name());
    const Colouring colouring = ColouringOf(row.control);
    EXPECT_EQ(colouring.back.name(), row.back.name());
    EXPECT_EQ(colouring.ink.name(), row.ink.name());
  }
}

using PanelLooksTest = PanelFixture;

// On the system's own palette the panel is its 3D-light grey, the coordinate fields stand out
// in the window colour, and the panel's raised edge is light at the top and left and dark at the
// bottom and right.
TEST_F(PanelLooksTest, CoordinateFieldsAndTheRaisedEdgeStandOutFromThePanel) {
  const QPalette system = QApplication::palette();
  // Colours as a grab shows them: 8 bits a channel, named #rrggbb.
  auto shown = [](const QColor& colour) { return colour.name(); };
  const QString light_3d = shown(system.color(QPalette::Midlight));
  ASSERT_NE(light_3d, shown(system.color(QPalette::Base)));
  const QImage panel = Container().grab().toImage();
  const QString face = shown(panel.pixelColor(100, 12));  // bare background between the rows
  EXPECT_EQ(face, light_3d);

  QWidget& field = controls_.Edit({core::MarkerId::O, core::Axis::X});
  const QPoint inside = field.geometry().topLeft() + QPoint(field.width() - 4, 3);
  EXPECT_EQ(shown(panel.pixelColor(inside)), shown(system.color(QPalette::Base)));
  EXPECT_NE(shown(panel.pixelColor(inside)), face);

  const QPoint top_edge(100, 0), left_edge(0, 120);
  const QPoint bottom_edge(100, panel.height() - 1), right_edge(panel.width() - 1, 120);
  for (const QPoint& light : {top_edge, left_edge}) {
    EXPECT_EQ(shown(panel.pixelColor(light)), shown(system.color(QPalette::Light)));
    EXPECT_NE(shown(panel.pixelColor(light)), face);
  }
  for (const QPoint& dark : {bottom_edge, right_edge}) {
    EXPECT_EQ(shown(panel.pixelColor(dark)), shown(system.color(QPalette::Dark)));
  }
}

}  // namespace
