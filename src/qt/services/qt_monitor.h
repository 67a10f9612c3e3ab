#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/monitor.h"

namespace qt {

// A monitor from Qt's screen model, which follows RandR and intersects the desktop's work area
// with each monitor. It follows the monitor with the given name (its RandR output
// name), or the primary monitor when no name is given or while the named one is absent.
class QtMonitor final : public QObject, public platform::Monitor {
 public:
  explicit QtMonitor(QString name = {});

  [[nodiscard]] core::Rect WorkArea() const override;
  [[nodiscard]] core::Rect Geometry() const override;
  [[nodiscard]] std::optional<core::MonitorSize> PhysicalSize() const override;
  [[nodiscard]] QScreen* Screen() const { return screen_; }

 private:
  // Picks the screen to follow and reports a change when it or its geometry differs.
  void Follow();

  QString name_;
  QPointer<QScreen> screen_;
  QMetaObject::Connection geometry_changed_;
  QMetaObject::Connection available_changed_;
};

// The monitors' names, in Qt's order.
[[nodiscard]] QStringList MonitorNames();

// The error for a monitor name that none of `names` matches, as one line; nothing when it matches.
[[nodiscard]] std::optional<QString> UnknownMonitorError(const QString& wanted,
                                                         const QStringList& names);

}  // namespace qt
