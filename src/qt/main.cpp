#include <QApplication>
#include <QEvent>
#include <QSessionManager>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/main_window.h"
#include "core/failure.h"
#include "core/language.h"
#include "core/text.h"
#include "i18n/translate.h"
#include "panel/help_message.h"
#include "qt/calibration_dialog.h"
#include "qt/display_check.h"
#include "qt/overlay/event_cursor_position.h"
#include "qt/overlay/event_keyboard_state.h"
#include "qt/overlay/overlay_window.h"
#include "qt/services/desktop_scale.h"
#include "qt/services/executable_version_source.h"
#include "qt/services/load_services.h"
#include "qt/services/locale_decimal_separator.h"
#include "qt/services/platform_translations.h"
#include "qt/services/qt_clipboard.h"
#include "qt/services/qt_dialogs.h"
#include "qt/services/qt_monitor.h"
#include "qt/services/xwayland_notice.h"
#include "qt/window_factory.h"
#include "toolkit/dispatcher.h"
#include "units/distance_units.h"

namespace {

// Reads the decimal separator again when the system reports a locale or settings change.
class LocaleWatcher final : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LocaleChange && watched == qApp) {
      core::SetDecimalSeparator(qt::ReadLocaleDecimalSeparator());
    }
    return false;
  }
};

[[nodiscard]] std::vector<std::string> Arguments(int argc, char* argv[]) {
  return std::vector<std::string>(argv, argv + argc);
}

// Answers --help, --version and a refused command line; nothing for a command line that runs
// the program.
[[nodiscard]] std::optional<int> AnswerCommandLine(const app::CommandLine& command_line) {
  switch (command_line.action) {
    case app::CommandLine::Action::Run:
      return std::nullopt;
    case app::CommandLine::Action::ShowHelp:
      std::fputs(app::UsageText().c_str(), stdout);
      return EXIT_SUCCESS;
    case app::CommandLine::Action::ShowVersion:
      try {
        const std::string version = panel::GetFileVersionText(qt::ExecutableVersionSource());
        std::printf("vantor %s\n", version.c_str());
        return EXIT_SUCCESS;
      } catch (const core::Failure& failure) {
        std::fprintf(stderr, "vantor: %s\n", failure.message().c_str());
        return EXIT_FAILURE;
      }
    case app::CommandLine::Action::Refuse:
      std::fprintf(stderr, "vantor: %s\nTry 'vantor --help' for more information.\n",
                   command_line.error.c_str());
      return app::kUsageError;
  }
  return std::nullopt;
}

// Whether the monitor the command line names, if any, is one of those connected; says why not
// when it is not.
[[nodiscard]] bool KnownMonitor(const QString& monitor_name) {
  if (monitor_name.isEmpty()) return true;
  if (const auto error = qt::UnknownMonitorError(monitor_name, qt::MonitorNames())) {
    std::fprintf(stderr, "%s\n", error->toLocal8Bit().constData());
    return false;
  }
  return true;
}

// Says so, once at start, when the program runs through an XWayland that cannot let clicks
// through to native Wayland windows.
void WarnOfXWayland() {
  if (const auto release = qt::ConnectedXWaylandRelease()) {
    if (const auto notice = qt::XWaylandNotice(*release)) {
      std::fprintf(stderr, "%s\n", notice->c_str());
    }
  }
}

// The application's name, its closing with the last window, and its language and number format.
void SetUpApplication(core::Language language) {
  QApplication::setApplicationName("Vantor");
  QApplication::setQuitOnLastWindowClosed(true);
  qt::InstallPlatformTranslations();
  i18n::UseLanguage(language);
  core::SetDecimalSeparator(qt::ReadLocaleDecimalSeparator());
}

// Whether the monitor can measure in `unit`; tells why not when it cannot.
[[nodiscard]] bool UnitAvailable(units::DistanceUnit unit, const platform::Monitor& monitor) {
  if (unit == units::DistanceUnit::Pixels || units::PhysicalUnitsAvailable(monitor)) return true;
  std::fprintf(stderr,
               "vantor: the monitor reports no usable physical size, so --unit %s is not "
               "available; use --scale AMOUNTUNIT\n",
               unit == units::DistanceUnit::Inches ? "in" : "mm");
  return false;
}

// While a dialog is open the overlay leaves the topmost band, so the dialog shows above it.
void LowerWhileDialogsOpen(qt::QtDialogs& dialogs, qt::OverlayWindow& window,
                           qt::WindowSystem& windows) {
  dialogs.SetHooks(
      [&window, &windows] {
        if (window.StayOnTop()) windows.SetStayOnTop(window.winId(), false);
      },
      [&window, &windows] {
        if (window.StayOnTop()) windows.SetStayOnTop(window.winId(), true);
      });
}

// Creates the form's controls and takes up the scale or the distance unit the command line asks.
void CreateForm(app::MainWindow& form, const app::CommandLine& command_line) {
  form.Create();
  if (command_line.scale) {
    form.UseScale(*command_line.scale);
  } else if (command_line.unit != units::DistanceUnit::Pixels) {
    form.ChooseDistanceUnit(command_line.unit);
  }
}

// Logging out asks the same question as closing; "キャンセル" refuses the log-out.
void AskBeforeLogOut(QApplication& application, qt::QtDialogs& dialogs) {
  QObject::connect(&application, &QGuiApplication::commitDataRequest,
                   [&dialogs](QSessionManager& manager) {
                     if (manager.allowsInteraction()) {
                       const bool may_close = dialogs.ConfirmClose();
                       manager.release();
                       if (!may_close) manager.cancel();
                     }
                   });
}

}  // namespace

int main(int argc, char* argv[]) {
  core::SetDecimalSeparator(qt::ReadLocaleDecimalSeparator());
  const app::CommandLine command_line =
      app::ParseCommandLine(Arguments(argc, argv), core::DecimalSeparatorText());
  if (const std::optional<int> status = AnswerCommandLine(command_line)) return *status;
  const auto user_scale = qt::ReadUserScaleFactor();  // PrepareDisplay overwrites it
  if (!qt::PrepareDisplay()) return EXIT_FAILURE;

  QApplication application(argc, argv);
  const QString monitor_name = QString::fromStdString(command_line.monitor);
  if (!KnownMonitor(monitor_name)) return app::kUsageError;
  WarnOfXWayland();
  SetUpApplication(command_line.language);
  LocaleWatcher locale_watcher;
  application.installEventFilter(&locale_watcher);

  const qt::Services services = qt::LoadServices();
  qt::WindowSystem& windows = *services.window_system;
  qt::QtMonitor monitor(monitor_name);
  if (!UnitAvailable(command_line.unit, monitor)) return app::kUsageError;
  qt::QtDialogs dialogs;
  dialogs.SetMonitor(&monitor);
  toolkit::Dispatcher dispatcher("Vantor");
  dispatcher.SetDialogs(&dialogs);

  qt::EventKeyboardState keyboard;
  qt::EventCursorPosition pointer(*services.cursor);
  qt::QtClipboard clipboard;
  qt::QtCalibrationDialog calibration;
  qt::WindowFactory factory(windows);
  app::MainWindow form(
      {keyboard, pointer, *services.version, dialogs, monitor, clipboard, calibration, dispatcher},
      factory, panel::PanelScale(qt::DesktopScale(*services.font_resolution, user_scale)));
  qt::OverlayWindow& window = factory.Window();
  calibration.SetParent(&window);
  window.SetInputState(keyboard, pointer);
  form.SetScreenReader(services.screen_reader.get());
  LowerWhileDialogsOpen(dialogs, window, windows);
  dispatcher.Run([&] { CreateForm(form, command_line); });
  AskBeforeLogOut(application, dialogs);

  form.Show();
  const int status = QApplication::exec();
  return status;
}
