/*
 * Installs itself as an application-wide native event filter and passes xcb events to one
 * callback, without holding any back from Qt.
 */
#include "qt/services/xcb_event_watch.h"

#include <xcb/xcb.h>
#include <QByteArray>
#include <QCoreApplication>

#include <utility>

namespace qt {

XcbEventWatch::XcbEventWatch(Seen seen) : seen_(std::move(seen)) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

XcbEventWatch::~XcbEventWatch() {
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->removeNativeEventFilter(this);
  }
}

bool XcbEventWatch::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // An Expose sent by another client arrives as 140 and goes on as 12.
  seen_(static_cast<std::uint8_t>(event->response_type & 0x7F), event);
  return false;
}

}  // namespace qt
