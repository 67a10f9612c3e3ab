/*
 * Follows one of Qt's screens and reports its rectangles in device pixels. Follow picks the screen
 * at construction and again whenever the primary screen changes or a screen comes or goes, then
 * calls OnChanged so that the listener reads the rectangles anew. The getters ask the held screen
 * at each call and cache nothing; with no screen they return empty results.
 */
#include "qt/services/qt_monitor.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <utility>

namespace qt {
namespace {

[[nodiscard]] core::Rect DeviceRect(const QRect& logical, qreal ratio) {
  // Halves round away from zero: at a ratio of 1.5 a width of 1365 gives 2047.5 and so 2048.
  auto device = [ratio](int v) { return static_cast<std::int32_t>(std::lround(v * ratio)); };
  return core::Rect{device(logical.x()), device(logical.y()), device(logical.width()),
                    device(logical.height())};
}

[[nodiscard]] QScreen* ScreenNamed(const QString& name) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->name() == name) return screen;
  }
  return nullptr;
}

}  // namespace

QtMonitor::QtMonitor(QString name) : name_(std::move(name)) {
  connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this] { Follow(); });
  connect(qApp, &QGuiApplication::screenAdded, this, [this] { Follow(); });
  // Qt announces a removal before it drops the screen from its list; follow once it has.
  connect(
      qApp, &QGuiApplication::screenRemoved, this, [this] { Follow(); }, Qt::QueuedConnection);
  Follow();
}

core::Rect QtMonitor::WorkArea() const {
  if (screen_ == nullptr) return {};
  return DeviceRect(screen_->availableGeometry(), screen_->devicePixelRatio());
}

core::Rect QtMonitor::Geometry() const {
  if (screen_ == nullptr) return {};
  return DeviceRect(screen_->geometry(), screen_->devicePixelRatio());
}

std::optional<core::MonitorSize> QtMonitor::PhysicalSize() const {
  if (screen_ == nullptr) return std::nullopt;
  const QSizeF millimetres = screen_->physicalSize();
  // The negated comparisons turn away NaN as well as zero and negative sizes.
  if (!(millimetres.width() > 0) || !(millimetres.height() > 0)) return std::nullopt;
  const core::Rect pixels = Geometry();
  return core::MonitorSize{millimetres.width(), millimetres.height(), pixels.width, pixels.height};
}

void QtMonitor::Follow() {
  QScreen* screen = name_.isEmpty() ? nullptr : ScreenNamed(name_);
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen != screen_) {
    // The former screen's connections go first, or it would keep reporting after the switch. On
    // the first call both handles are empty and disconnecting them does nothing.
    disconnect(geometry_changed_);
    disconnect(available_changed_);
    screen_ = screen;
    if (screen != nullptr) {
      auto report = [this] {
        if (OnChanged) OnChanged();
      };
      geometry_changed_ = connect(screen, &QScreen::geometryChanged, this, report);
      available_changed_ = connect(screen, &QScreen::availableGeometryChanged, this, report);
    }
  }
  // Also when the screen stayed: a monitor added or removed beside it can change its work area.
  if (OnChanged) OnChanged();
}

QStringList MonitorNames() {
  QStringList names;
  for (const QScreen* screen : QGuiApplication::screens()) names << screen->name();
  return names;
}

std::optional<QString> UnknownMonitorError(const QString& wanted, const QStringList& names) {
  if (names.contains(wanted)) return std::nullopt;
  // The two-argument arg fills both places in one pass, so a "%2" inside the wanted name stays as
  // typed.
  return QStringLiteral("vantor: no monitor is named \"%1\"; the monitors are: %2")
      .arg(wanted, names.join(QStringLiteral(", ")));
}

}  // namespace qt
