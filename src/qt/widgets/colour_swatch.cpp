/*
 * Paints a solid rectangle with a black outline and passes mouse releases on to the toolkit's
 * handler. The fill and scale setters store a value and call update(), and paintEvent reads both
 * fields later, so no setter draws directly.
 */
#include "qt/widgets/colour_swatch.h"

#include <algorithm>
#include <utility>

#include <QMouseEvent>
#include <QPainter>

#include "qt/widgets/palette_colour.h"
#include "qt/widgets/qt_events.h"
#include "toolkit/scale.h"

namespace qt {

ColourSwatch::ColourSwatch(std::string name, QWidget* parent,
                           const toolkit::Dispatcher& dispatcher)
    : QWidget(parent),
      toolkit::ColourSwatch(std::move(name)),
      dispatcher_(dispatcher) {
  // Qt skips erasing the background, so paintEvent must cover every pixel; its fillRect over the
  // whole rect does.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColourSwatch::SetFillColour(core::Colour colour) {
  fill_colour_ = colour;
  update();
}

void ColourSwatch::SetScale(double scale) {
  // The floor of 1 keeps an outline at small scales, where a width of 0 would skip paintEvent's
  // loop.
  outline_width_ = std::max(1, toolkit::ScaledLength(1, scale));
  update();
}

core::Rect ColourSwatch::Bounds() const {
  return BoundsOf(*this);
}

void ColourSwatch::SetBounds(const core::Rect& bounds) {
  SetBoundsOf(*this, bounds);
}

void ColourSwatch::SetAccessibleName(const std::string& name) {
  setAccessibleName(QString::fromStdString(name));
}

void ColourSwatch::SetAccessibleDescription(const std::string& description) {
  setAccessibleDescription(QString::fromStdString(description));
}

void ColourSwatch::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(core::RedOf(fill_colour_), core::GreenOf(fill_colour_),
                                  core::BlueOf(fill_colour_)));
  painter.setPen(Qt::black);
  painter.setBrush(Qt::NoBrush);
  for (int ring = 0; ring < outline_width_; ++ring) {
    // A one-pixel pen draws a rectangle one pixel wider and taller than its size, hence the extra
    // -1. In a 20-pixel-wide swatch, ring 0 spans columns 0 to 19 and ring 1 spans 1 to 18.
    painter.drawRect(rect().adjusted(ring, ring, -1 - ring, -1 - ring));
  }
}

void ColourSwatch::mousePressEvent(QMouseEvent* event) {
  // QWidget ignores presses by default, which would pass them to the parent; accepting keeps the
  // press, and the release that follows, here.
  event->accept();
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent* event) {
  // Neither button nor position is checked here, so a release after dragging off the swatch is
  // raised too.
  event->accept();
  RaiseMouseButton(dispatcher_, OnMouseUp, *this, *event);
}

}  // namespace qt
