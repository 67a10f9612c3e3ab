#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QTest>

#include <memory>

#include "app/main_window.h"
#include "core/colour.h"
#include "core/marker_id.h"
#include "panel/control_ids.h"
#include "platform/monitor.h"
#include "tests/doubles/platform_doubles.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/qt/panel/controls_by_name.h"
#include "qt/widgets/bevel_panel.h"
#include "qt/widgets/check_box.h"
#include "qt/widgets/colour_swatch.h"
#include "toolkit/dispatcher.h"
#include "qt/calibration_dialog.h"
#include "qt/overlay/overlay_window.h"
#include "qt/services/qt_clipboard.h"
#include "qt/panel_menu_host.h"
#include "qt/widgets/label.h"
#include "qt/window_factory.h"
#include "qt/widgets/edit.h"

namespace app_test {

// A version resource like the one the build embeds.
inline platform::VersionResource ShippedVersion() {
  platform::VersionResource resource;
  resource.string_blocks["041103A4"]["FileVersion"] = "1.0.0.1";
  resource.string_blocks["041103A4"]["ProductVersion"] = "1.0.0.0";
  resource.language = 0x0411;
  resource.code_page = 0x03A4;
  return resource;
}

// The whole window, created and shown offscreen with doubles for every service.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    version_.resource = ShippedVersion();
    dispatcher_.SetDialogs(&dialogs_);
    form_ = std::make_unique<app::MainWindow>(
        app::WindowServices{keyboard_, cursor_, version_, dialogs_, monitor_, clipboard_,
                            calibration_, dispatcher_},
        factory_, panel_scale_);
    calibration_.SetParent(&Window());
    dispatcher_.Run([&] { form_->Create(); });
    form_->Show();
    QApplication::processEvents();
  }

  void TearDown() override { form_.reset(); }

  [[nodiscard]] app::MainWindow& Form() { return *form_; }
  // The panel's menu as Qt's.
  [[nodiscard]] qt::PanelMenuHost& MenuHost() {
    return dynamic_cast<qt::PanelMenuHost&>(form_->Menu());
  }
  // The caption beside a distance row as Qt's label.
  [[nodiscard]] const qt::Label& UnitCaption(int row) {
    return dynamic_cast<const qt::Label&>(form_->UnitView().Caption(row));
  }
  // The overlay window as Qt's.
  [[nodiscard]] qt::OverlayWindow& Window() { return factory_.Window(); }
  [[nodiscard]] QtPanelControls Controls() { return QtPanelControls(form_->Controls()); }
  [[nodiscard]] std::string Text(core::Readout readout) { return Controls().Edit(readout).Text(); }
  [[nodiscard]] std::string Text(core::MarkerCoordinate field) {
    return Controls().Edit(field).Text();
  }

  // The back buffer's colour at a window pixel, as $BBGGRR; a key pixel reads as the key colour.
  [[nodiscard]] core::Colour PixelAt(int x, int y) {
    const QRgb rgb = Window().BackBuffer().pixel(x, y);
    if (rgb == core::kKeyPixel) return core::kFuchsia;
    return core::MakeColour(qRed(rgb), qGreen(rgb), qBlue(rgb));
  }

  // A click on a panel control, at its centre.
  void Click(QWidget& control, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(&control, button, Qt::NoModifier, control.rect().center());
  }


  doubles::RecordingWindowSystem windows_;
  qt::WindowFactory factory_{windows_};
  qt::QtClipboard clipboard_;
  qt::QtCalibrationDialog calibration_;
  doubles::FakeKeyboardState keyboard_;
  doubles::FakeCursorPosition cursor_;
  doubles::FakeVersionSource version_;
  platform::ScriptedDialogs dialogs_;
  toolkit::Dispatcher dispatcher_{"Vantor"};
  platform::FixedMonitor monitor_{{0, 0, 800, 600}, {0, 0, 800, 600}};
  // The scale the panel is drawn at; a derived fixture may change it before SetUp.
  panel::PanelScale panel_scale_;
  std::unique_ptr<app::MainWindow> form_;
};

}  // namespace app_test
