#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/main_window.h"
#include "core/failure.h"
#include "core/text.h"
#include "i18n/translate.h"
#include "panel/help_message.h"
#include "panel/panel_scale.h"
#include "toolkit/dispatcher.h"
#include "units/distance_units.h"
#include "win32/console_output.h"
#include "win32/dpi_awareness.h"
#include "win32/services/locale_decimal_separator.h"
#include "win32/services/resource_version_source.h"
#include "win32/services/win32_calibration_dialog.h"
#include "win32/services/win32_clipboard.h"
#include "win32/services/win32_cursor_position.h"
#include "win32/services/win32_dialogs.h"
#include "win32/services/win32_keyboard_state.h"
#include "win32/services/win32_monitor.h"
#include "win32/text.h"
#if __has_include("win32/window_factory.h")
#include "win32/window_factory.h"
#define VANTOR_HAS_WINDOW 1
#endif

namespace win32 {
namespace {

// The arguments as the program was given them, the program's name first, in UTF-8.
[[nodiscard]] std::vector<std::string> Arguments() {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  if (wide == nullptr) return arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(ToUtf8(wide[i]));
  LocalFree(wide);
  return arguments;
}

// Answers --help, --version and a refused command line on the console, with the exit statuses of
// the program on every platform; nothing for a command line that runs the program.
[[nodiscard]] std::optional<int> AnswerCommandLine(const app::CommandLine& command_line) {
  switch (command_line.action) {
    case app::CommandLine::Action::Run:
      return std::nullopt;
    case app::CommandLine::Action::ShowHelp:
      Write(Stream::Output, app::UsageText());
      return EXIT_SUCCESS;
    case app::CommandLine::Action::ShowVersion:
      try {
        const std::string version = panel::GetFileVersionText(ResourceVersionSource());
        Write(Stream::Output, "vantor " + version + "\n");
        return EXIT_SUCCESS;
      } catch (const core::Failure& failure) {
        Write(Stream::Error, "vantor: " + failure.message() + "\n");
        return EXIT_FAILURE;
      }
    case app::CommandLine::Action::Refuse:
      Write(Stream::Error,
            "vantor: " + command_line.error + "\nTry 'vantor --help' for more information.\n");
      return app::kUsageError;
  }
  return std::nullopt;
}

// Refuses a monitor that does not exist and a physical unit that the monitor cannot give, as the
// command line's own refusals are; nothing when the program may start.
[[nodiscard]] std::optional<int> RefuseMonitor(const app::CommandLine& command_line,
                                               const Win32Monitor& monitor) {
  if (!command_line.monitor.empty()) {
    if (const auto error = UnknownMonitorError(command_line.monitor, MonitorNames())) {
      Write(Stream::Error, *error + "\n");
      return app::kUsageError;
    }
  }
  if (command_line.unit != units::DistanceUnit::Pixels && !units::PhysicalUnitsAvailable(monitor)) {
    const char* unit = command_line.unit == units::DistanceUnit::Inches ? "in" : "mm";
    Write(Stream::Error, std::string("vantor: the monitor reports no usable physical size, so "
                                     "--unit ") +
                             unit + " is not available; use --scale AMOUNTUNIT\n");
    return app::kUsageError;
  }
  return std::nullopt;
}

// The platform's services, alive for the whole run.
struct Services {
  explicit Services(HINSTANCE instance, const std::string& monitor_name)
      : monitor(monitor_name), calibration(instance) {}
  Win32Monitor monitor;
  Win32Dialogs dialogs;
  Win32KeyboardState keyboard;
  Win32CursorPosition pointer;
  ResourceVersionSource version;
  Win32Clipboard clipboard;
  Win32CalibrationDialog calibration;
};

#ifdef VANTOR_HAS_WINDOW
// Builds the window, shows it and runs the message loop until the window ends it; the loop's
// exit code.
int RunWindow(HINSTANCE instance, const app::CommandLine& command_line, Services& services,
              toolkit::Dispatcher& dispatcher) {
  WindowFactory factory(instance, dispatcher);
  app::MainWindow form({services.keyboard, services.pointer, services.version, services.dialogs,
                        services.monitor, services.clipboard, services.calibration, dispatcher},
                       factory, panel::PanelScale(MonitorDpi(services.monitor.Handle()) / 96.0));
  dispatcher.Run([&] {
    form.Create();
    if (command_line.scale) {
      form.UseScale(*command_line.scale);
    } else if (command_line.unit != units::DistanceUnit::Pixels) {
      form.ChooseDistanceUnit(command_line.unit);
    }
  });
  form.Show();
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return message.message == WM_QUIT ? static_cast<int>(message.wParam) : EXIT_FAILURE;
}
#else
// Until the window is built on this platform, the program shows its help message and ends.
int RunWindow(HINSTANCE, const app::CommandLine&, Services& services,
              toolkit::Dispatcher& dispatcher) {
  dispatcher.Run([&] { panel::ShowHelp(services.dialogs, services.version, dispatcher.Title()); });
  return EXIT_SUCCESS;
}
#endif

int Main(HINSTANCE instance) {
  core::SetDecimalSeparator(ReadLocaleDecimalSeparator());
  const app::CommandLine command_line =
      app::ParseCommandLine(Arguments(), core::DecimalSeparatorText());
  if (const std::optional<int> status = AnswerCommandLine(command_line)) return *status;

  UsePerMonitorDpiAwareness();
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  i18n::UseLanguage(command_line.language);
  Services services(instance, command_line.monitor);
  if (const std::optional<int> status = RefuseMonitor(command_line, services.monitor)) {
    return *status;
  }
  services.dialogs.SetMonitor(&services.monitor);
  toolkit::Dispatcher dispatcher("Vantor");
  dispatcher.SetDialogs(&services.dialogs);
  return RunWindow(instance, command_line, services, dispatcher);
}

}  // namespace
}  // namespace win32

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  return win32::Main(instance);
}
