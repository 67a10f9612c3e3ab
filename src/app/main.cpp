/*
 * Takes the program from its arguments to the event loop. The command line is parsed and answered
 * before Qt starts; then the application, the platform services, the monitor, the dialogs and the
 * dispatcher are built, and last the main window, which refers to them. The window's contents are
 * set up inside the dispatcher before it is shown. A command line that cannot be met ends with
 * kUsageError, whether parsing finds that or the later checks against the real monitors do.
 */
#include <QApplication>
#include <QEvent>
#include <QSessionManager>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/display_check.h"
#include "app/main_window.h"
#include "core/failure.h"
#include "core/language.h"
#include "core/text.h"
#include "panel/help_message.h"
#include "panel/translation.h"
#include "platform/desktop_scale.h"
#include "platform/executable_version_source.h"
#include "platform/load_services.h"
#include "platform/locale_decimal_separator.h"
#include "platform/platform_translations.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_monitor.h"
#include "platform/xwayland_notice.h"
#include "toolkit/dispatcher.h"
#include "units/distance_unit.h"
#include "window/event_cursor_position.h"
#include "window/event_keyboard_state.h"

namespace {

// Reads the decimal separator again when the system reports a locale or settings change.
class LocaleWatcher final : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A filter on the application object sees the events of all objects in the main thread.
    // Testing for qApp keeps the separator from being read again for every widget that gets its
    // own LocaleChange.
    if (event->type() == QEvent::LocaleChange && watched == qApp) {
      core::SetDecimalSeparator(platform::ReadLocaleDecimalSeparator());
    }
    // False lets the event go on to its receiver, so Qt's own handling of the change still takes
    // place.
    return false;
  }
};

// The arguments as the system passes them: UTF-8 on Linux, which ParseCommandLine expects; it
// reads any byte that is not well-formed UTF-8 as U+FFFD.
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
      // Reading the version from the executable can fail; the failure is reported on stderr here,
      // since no dispatcher or dialog exists yet.
      try {
        const std::string version = panel::GetFileVersionText(platform::ExecutableVersionSource());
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

}  // namespace

int main(int argc, char* argv[]) {
  // Needed before parsing: with a comma as the symbol, "--scale 0,5mm" is accepted as well as
  // "--scale 0.5mm".
  core::SetDecimalSeparator(platform::ReadLocaleDecimalSeparator());
  const app::CommandLine command_line =
      app::ParseCommandLine(Arguments(argc, argv), core::DecimalSeparatorText());
  if (const std::optional<int> status = AnswerCommandLine(command_line)) return *status;
  const auto user_scale = platform::ReadUserScaleFactor();  // PrepareDisplay overwrites it
  // Stands before the QApplication because Qt reads its scaling settings while that object is
  // being constructed.
  if (!app::PrepareDisplay()) return EXIT_FAILURE;

  QApplication application(argc, argv);
  const QString monitor_name = QString::fromStdString(command_line.monitor);
  // An empty name means the primary monitor and needs no check. Names can be looked up only from
  // here on, as Qt lists the screens once the application exists.
  if (!monitor_name.isEmpty()) {
    if (const auto error = platform::UnknownMonitorError(monitor_name, platform::MonitorNames())) {
      std::fprintf(stderr, "%s\n", error->toLocal8Bit().constData());
      return app::kUsageError;
    }
  }
  if (const auto release = platform::ConnectedXWaylandRelease()) {
    if (const auto notice = platform::XWaylandNotice(*release)) {
      std::fprintf(stderr, "%s\n", notice->c_str());
    }
  }
  QApplication::setApplicationName("Vantor");
  QApplication::setQuitOnLastWindowClosed(true);
  platform::InstallPlatformTranslations();
  // The panel keeps its own language type: the command line's English is the panel's.
  if (command_line.language == core::Language::English) {
    panel::UseLanguage(panel::Language::English);
  }
  // Replaces the reading made for the parser; from here on the watcher below keeps it up to date.
  core::SetDecimalSeparator(platform::ReadLocaleDecimalSeparator());
  LocaleWatcher locale_watcher;
  application.installEventFilter(&locale_watcher);

  // Owns the services that the window and the pointer state below use by reference, so it has to
  // stay declared before them.
  const platform::Services services = platform::LoadServices();
  platform::WindowSystem& windows = *services.window_system;
  platform::QtMonitor monitor(monitor_name);
  // DistanceUnits::Choose answers an unavailable unit with a plain false, so the case is caught
  // here, where the user can be told. The parser could not do it, having no monitor to ask.
  if (command_line.unit != units::DistanceUnit::Pixels && !app::PhysicalUnitsAvailable(monitor)) {
    std::fprintf(stderr,
                 "vantor: the monitor reports no usable physical size, so --unit %s is not "
                 "available; use --scale AMOUNTUNIT\n",
                 command_line.unit == units::DistanceUnit::Inches ? "in" : "mm");
    return app::kUsageError;
  }
  platform::QtDialogs dialogs;
  dialogs.SetMonitor(&monitor);
  toolkit::Dispatcher dispatcher("Vantor");
  dispatcher.SetDialogs(&dialogs);

  toolkit::EventKeyboardState keyboard;
  toolkit::EventCursorPosition pointer(*services.cursor);
  app::MainWindow form(
      {windows, keyboard, pointer, *services.version, dialogs, monitor, dispatcher},
      panel::PanelScale(platform::DesktopScale(*services.font_resolution, user_scale)));
  // The same two objects also went into the window's services above, so the event side and the
  // handlers see one keyboard and pointer state.
  form.Window().SetInputState(keyboard, pointer);
  form.SetScreenReader(services.screen_reader.get());
  // While a dialog is open the overlay leaves the topmost band, so the dialog shows above it.
  dialogs.SetHooks(
      [&] {
        // Goes straight to the window system instead of through the overlay's own SetStayOnTop.
        // Both hooks test StayOnTop, so an overlay that the user does not keep on top is left
        // alone before and after the dialog.
        if (form.Window().StayOnTop()) windows.SetStayOnTop(form.Window().winId(), false);
      },
      [&] {
        if (form.Window().StayOnTop()) windows.SetStayOnTop(form.Window().winId(), true);
      });
  // Create comes first, so that the scale or unit is applied to a panel that is already set up.
  // The parser refuses --unit together with --scale, so the order of the two branches never hides
  // a choice.
  dispatcher.Run([&] {
    form.Create();
    if (command_line.scale) {
      form.UseScale(*command_line.scale);
    } else if (command_line.unit != units::DistanceUnit::Pixels) {
      // The panel keeps its own unit type; --unit gives millimetres or inches.
      form.ChooseDistanceUnit(command_line.unit == units::DistanceUnit::Inches
                                  ? panel::DistanceUnit::Inches
                                  : panel::DistanceUnit::Millimetres);
    }
  });

  // Logging out asks the same question as closing; "キャンセル" refuses the log-out.
  QObject::connect(&application, &QGuiApplication::commitDataRequest,
                   [&](QSessionManager& manager) {
                     // Without the session manager's leave no dialog may be shown, and the log-out
                     // goes on unasked. With it, release ends the interaction so that other
                     // programs can have their turn, and cancel then stops the log-out if the user
                     // said no.
                     if (manager.allowsInteraction()) {
                       const bool may_close = dialogs.ConfirmClose();
                       manager.release();
                       if (!may_close) manager.cancel();
                     }
                   });

  form.Show();
  // After the loop the locals are destroyed in reverse order, so the window goes before the
  // dispatcher, dialogs, monitor and services it refers to.
  const int status = QApplication::exec();
  return status;
}
