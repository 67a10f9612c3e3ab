#include <QApplication>
#include <QEvent>
#include <QSessionManager>

#include <cstdio>
#include <cstdlib>

#include "app/Unit1.h"
#include "app/display_check.h"
#include "core/text.h"
#include "platform/executable_version_source.h"
#include "platform/services.h"
#include "platform/x11_cursor_position.h"
#include "platform/x11_font_resolution.h"
#include "platform/x11_window_system.h"
#include "toolkit/dispatcher.h"
#include "toolkit/event_keyboard_state.h"
#include "toolkit/qt_dialogs.h"

namespace {

// Reads the decimal separator again when the system reports a locale or settings change.
class LocaleWatcher final : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LocaleChange && watched == qApp) {
      core::SetDecimalSeparator(platform::ReadLocaleDecimalSeparator());
    }
    return false;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  const auto user_scale = platform::ReadUserScaleFactor();  // PrepareDisplay overwrites it
  if (!app::PrepareDisplay()) return EXIT_FAILURE;

  QApplication application(argc, argv);
  QApplication::setApplicationName("Vantor");
  QApplication::setQuitOnLastWindowClosed(true);
  toolkit::SetApplicationTitle("Vantor");
  core::SetDecimalSeparator(platform::ReadLocaleDecimalSeparator());
  LocaleWatcher locale_watcher;
  application.installEventFilter(&locale_watcher);

  platform::X11WindowSystem windows;
  platform::X11CursorPosition cursor;
  platform::ExecutableVersionSource version;
  toolkit::QtDialogs dialogs;
  toolkit::SetErrorDialogs(&dialogs);

  toolkit::EventKeyboardState keyboard;
  app::TForm1 form(
      {windows, keyboard, cursor, version, dialogs},
      panel::PanelScale(platform::DesktopScale(platform::X11FontResolution(), user_scale)));
  // After the window's own key preview, so the state is current when the window's handlers run.
  keyboard.Watch();
  // While a dialog is open the overlay leaves the topmost band, so the dialog shows above it.
  dialogs.SetHooks(
      [&] {
        if (form.Form1().StayOnTop()) windows.SetStayOnTop(form.Form1().winId(), false);
      },
      [&] {
        if (form.Form1().StayOnTop()) windows.SetStayOnTop(form.Form1().winId(), true);
      });
  toolkit::Guarded([&] { form.FormCreate(); });

  // Logging out asks the same question as closing; "キャンセル" refuses the log-out.
  QObject::connect(&application, &QGuiApplication::commitDataRequest,
                   [&](QSessionManager& manager) {
                     if (manager.allowsInteraction()) {
                       const bool may_close = form.FormCloseQuery();
                       manager.release();
                       if (!may_close) manager.cancel();
                     }
                   });

  form.Show();
  const int status = QApplication::exec();
  toolkit::SetErrorDialogs(nullptr);
  return status;
}
