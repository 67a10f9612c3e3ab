// The panel's menu and what it runs: the distance unit, calibration, copying and the language.
#include "app/main_window.h"

#include <QCoreApplication>
#include <cmath>
#include <optional>
#include <utility>

#include "core/geometry.h"
#include "core/measures.h"
#include "qt/calibration_dialog.h"
#include "panel/translation.h"

namespace app {

panel::PanelMenuState MainWindow::MenuState() const {
  panel::PanelMenuState state;
  state.unit = units_.Choice();
  if (!units_.PhysicalUnitsAvailable())
    state.physical_units_missing = panel::NoPhysicalSizeReason();
  const core::Point O =
      core::MarkerPoint({marker_o_.Left, marker_o_.Top, marker_o_.Width, marker_o_.Height});
  const core::Point A =
      core::MarkerPoint({marker_a_.Left, marker_a_.Top, marker_a_.Width, marker_a_.Height});
  state.can_calibrate = !(O == A);
  state.language = panel::CurrentLanguage();
  state.loupe_on = loupe_->On();
  state.loupe_missing = loupe_->Missing();
  return state;
}

void MainWindow::RunMenuCommand(panel::MenuCommand command) {
  switch (command) {
    case panel::MenuCommand::Pixels:
      ChooseDistanceUnit(panel::DistanceUnit::Pixels);
      return;
    case panel::MenuCommand::Millimetres:
      ChooseDistanceUnit(panel::DistanceUnit::Millimetres);
      return;
    case panel::MenuCommand::Inches:
      ChooseDistanceUnit(panel::DistanceUnit::Inches);
      return;
    case panel::MenuCommand::Calibrate:
      Calibrate();
      return;
    case panel::MenuCommand::ToggleLoupe:
      ToggleLoupe();
      return;
    case panel::MenuCommand::CopyReadouts:
      CopyReadouts();
      return;
    case panel::MenuCommand::SwitchLanguage:
      SwitchLanguage(panel::CurrentLanguage() == panel::Language::Japanese
                         ? panel::Language::English
                         : panel::Language::Japanese);
      return;
  }
}

bool MainWindow::ChooseDistanceUnit(panel::DistanceUnit unit) {
  if (!units_.Choose(unit)) return false;
  ShowDistanceUnit();
  return true;
}

void MainWindow::UseScale(units::LengthScale scale) {
  units_.Calibrate(std::move(scale));
  ShowDistanceUnit();
}

void MainWindow::ShowDistanceUnit() {
  unit_view_.Show(units_.Scale().unit);
  RefreshReadouts();
}

void MainWindow::Calibrate() {
  const core::Point O =
      core::MarkerPoint({marker_o_.Left, marker_o_.Top, marker_o_.Width, marker_o_.Height});
  const core::Point A =
      core::MarkerPoint({marker_a_.Left, marker_a_.Top, marker_a_.Width, marker_a_.Height});
  const double oa = std::hypot(static_cast<double>(std::int64_t{A.x} - O.x),
                               static_cast<double>(std::int64_t{A.y} - O.y));
  if (!(oa > 0)) return;
  qt::CalibrationDialog dialog(oa, window_.get());
  if (dialog.exec() == QDialog::Accepted && dialog.Scale()) UseScale(*dialog.Scale());
}

void MainWindow::SwitchLanguage(panel::Language language) {
  panel::UseLanguage(language);
  panel::RetranslatePanel(controls_);
  unit_view_.Show(unit_view_.Unit());
  RefreshReadouts();
}

void MainWindow::SetScreenReader(platform::ScreenReader* reader) {
  const bool on = loupe_ != nullptr && loupe_->On();
  loupe_.reset();
  loupe_ = std::make_unique<Loupe>(*window_, reader,
                                   static_cast<std::int32_t>(std::lround(
                                       loupe::kLoupeMagnification * controls_.Scale().Factor())));
  loupe_->SetOn(on);
}

void MainWindow::ToggleLoupe() {
  loupe_->SetOn(!loupe_->On());
}

bool MainWindow::ArrowKeyDown() const {
  for (platform::Key key :
       {platform::Key::Left, platform::Key::Up, platform::Key::Right, platform::Key::Down}) {
    if (services_.keyboard.IsDown(key)) return true;
  }
  return false;
}

void MainWindow::FollowWithLoupe() {
  core::PerMarker<core::Rect> now;
  for (core::MarkerId marker : core::kAllMarkers) {
    const toolkit::PaintBox& box = *markers_[marker];
    now[marker] = {box.Left, box.Top, box.Width, box.Height};
  }
  const core::PerMarker<core::Rect> before = std::exchange(loupe_seen_, now);
  if (!loupe_->On()) return;
  // The marker the pointer drags, or the one the arrow keys move; only once it has moved, so that
  // dragging the panel or typing a coordinate shows no loupe.
  std::optional<core::MarkerId> marker;
  if (toolkit::PaintBox* captured = window_->CapturedBox(); captured != nullptr && state_.Moving) {
    marker = host_.Senders().MarkerOf(*captured);
  } else if (ArrowKeyDown()) {
    marker = state_.Selected;
  }
  if (!marker || now[*marker] == before[*marker]) return;
  const core::Rect work_area = services_.monitor.WorkArea();
  loupe_->Follow(now[*marker], {0, 0, work_area.width, work_area.height}, host_.ClientOrigin());
}

void MainWindow::RefreshReadouts() {
  host_.RefreshReadouts(interaction::ReadoutRefresh::CentresAndMeasures);
}

}  // namespace app
