/*
 * Paints a filled rectangle with a black outline and passes mouse releases to OnMouseUp through
 * the dispatcher.
 */
#include "toolkit/colour_swatch.h"

#include <algorithm>
#include <utility>

#include <QMouseEvent>
#include <QPainter>

#include "toolkit/scale.h"

namespace toolkit {

Shape::Shape(std::string name, QWidget* parent, const Dispatcher& dispatcher)
    : QWidget(parent), Component(std::move(name), ComponentKind::Shape), dispatcher_(dispatcher) {
  // Qt then skips erasing the background, so paintEvent has to cover the whole rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Shape::SetFillColor(Color color) {
  fill_color_ = color;
  update();
}

void Shape::SetScale(double scale) {
  // At least one pixel, so that a small scale cannot round the outline away.
  outline_width_ = std::max(1, ScaledLength(1, scale));
  update();
}

void Shape::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(RedOf(fill_color_), GreenOf(fill_color_), BlueOf(fill_color_)));
  painter.setPen(Qt::black);
  painter.setBrush(Qt::NoBrush);
  for (int ring = 0; ring < outline_width_; ++ring) {
    // A one-pixel pen reaches one pixel past the given width: at width 10, ring 0 covers columns 0
    // and 9, ring 1 columns 1 and 8.
    painter.drawRect(rect().adjusted(ring, ring, -1 - ring, -1 - ring));
  }
}

void Shape::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

void Shape::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  RaiseMouseButton(dispatcher_, OnMouseUp, *this, *event);
}

}  // namespace toolkit
