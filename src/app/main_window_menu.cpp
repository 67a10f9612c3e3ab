// The panel's menu and what it runs: the distance unit, calibration, copying and the language.
#include <cmath>
#include <utility>

#include "app/main_window.h"
#include "core/geometry.h"
#include "core/measures.h"
#include "i18n/translate.h"
#include "panel/translation.h"

namespace app {

panel::PanelMenuState MainWindow::MenuState() const {
  panel::PanelMenuState state;
  state.unit = units_.Choice();
  // Left at its default when physical units are available, so a reason is present only when
  // millimetres and inches cannot be chosen.
  if (!units_.PhysicalUnitsAvailable()) state.physical_units_missing = panel::NoPhysicalSizeReason();
  // Calibration measures the distance from O to A, so it is offered only while the two marker
  // points differ. Calibrate() makes the matching check itself.
  state.can_calibrate =
      !(core::MarkerPoint(marker_o_.Bounds()) == core::MarkerPoint(marker_a_.Bounds()));
  state.language = i18n::CurrentLanguage();
  state.loupe_on = loupe_->On();
  state.loupe_missing = loupe_->Missing();
  return state;
}

void MainWindow::RunMenuCommand(panel::MenuCommand command) {
  switch (command) {
    case panel::MenuCommand::Pixels:
      ChooseDistanceUnit(units::DistanceUnit::Pixels);
      return;
    case panel::MenuCommand::Millimetres:
      ChooseDistanceUnit(units::DistanceUnit::Millimetres);
      return;
    case panel::MenuCommand::Inches:
      ChooseDistanceUnit(units::DistanceUnit::Inches);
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
      // Japanese switches to English; any other current language switches to Japanese.
      SwitchLanguage(i18n::CurrentLanguage() == core::Language::Japanese
                         ? core::Language::English
                         : core::Language::Japanese);
      return;
  }
}

bool MainWindow::ChooseDistanceUnit(units::DistanceUnit unit) {
  // A refused unit returns before the unit view and the readouts are touched, so both keep what
  // they show.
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
  const core::Point O = core::MarkerPoint(marker_o_.Bounds());
  const core::Point A = core::MarkerPoint(marker_a_.Bounds());
  // Each difference is formed in 64 bits, since two far-apart 32-bit coordinates could overflow.
  // With A 3 right of O and 4 below it, oa is 5.
  const double oa = std::hypot(static_cast<double>(std::int64_t{A.x} - O.x),
                               static_cast<double>(std::int64_t{A.y} - O.y));
  // Coinciding markers give no length to scale by, so the dialog is not asked. An empty answer
  // from it leaves the current scale in place.
  if (!(oa > 0)) return;
  if (auto scale = services_.calibration.Ask(oa)) UseScale(std::move(*scale));
}

// UseLanguage comes first because the fields fetch their centre prefixes in the current language.
// The readouts come last: SetText passes each text through those prefixes, so refreshing earlier
// would write the old ones again.
void MainWindow::SwitchLanguage(core::Language language) {
  i18n::UseLanguage(language);
  panel::RetranslatePanel(controls_);
  fields_.Retranslate();
  unit_view_.Show(unit_view_.Unit());
  RefreshReadouts();
}

void MainWindow::SetScreenReader(platform::ScreenReader* reader) {
  // No loupe exists on the first call, which counts as off. Later calls carry the on state over to
  // the replacement.
  const bool on = loupe_ != nullptr && loupe_->On();
  // Destroys the old loupe before its successor is built; assigning alone would leave both alive
  // on the same window for a moment.
  loupe_.reset();
  loupe_ = std::make_unique<loupe::Loupe>(
      *window_, reader,
      static_cast<std::int32_t>(std::lround(loupe::kLoupeMagnification * controls_.Scale().Factor())),
      factory_.MakeTimer(), factory_.MakeTimer());
  loupe_->SetOn(on);
}

void MainWindow::ToggleLoupe() {
  loupe_->SetOn(!loupe_->On());
}

void MainWindow::RefreshReadouts() {
  host_.RefreshReadouts(interaction::ReadoutRefresh::CentresAndMeasures);
}

}  // namespace app
