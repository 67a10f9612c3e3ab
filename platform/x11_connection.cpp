#include "platform/x11_connection.h"

// Qt before Xlib: Xlib defines macros (None, Bool, Status) that collide with Qt's names.
#include <QCoreApplication>
#include <QGuiApplication>

#include <X11/Xlib.h>

namespace platform::x11 {
namespace {

class OwnConnection {
 public:
  OwnConnection() : display_(XOpenDisplay(nullptr)) {}
  ~OwnConnection() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  OwnConnection(const OwnConnection&) = delete;
  OwnConnection& operator=(const OwnConnection&) = delete;

  [[nodiscard]] Display* Get() const { return display_; }

 private:
  Display* display_;
};

}  // namespace

_XDisplay* Connection() {
  if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    auto* x11 = gui->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->display() : nullptr;
  }
  static const OwnConnection own;
  return own.Get();
}

}  // namespace platform::x11
