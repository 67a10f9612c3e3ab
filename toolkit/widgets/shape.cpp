/*
 * Draws a filled rectangle with a black outline and passes mouse releases to OnMouseUp.
 */
#include "toolkit/widgets/shape.h"

#include <utility>

#include <QMouseEvent>
#include <QPainter>

namespace toolkit {

Shape::Shape(std::string name, QWidget* parent)
    : QWidget(parent), Component(std::move(name), ComponentKind::Shape) {
  // paintEvent covers the whole widget, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Shape::SetFillColor(Color color) {
  fill_color_ = color;
  update();
}

void Shape::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(RedOf(fill_color_), GreenOf(fill_color_), BlueOf(fill_color_)));
  painter.setPen(Qt::black);
  painter.setBrush(Qt::NoBrush);
  // The outline reaches one pixel past the given size, so width 10 needs 9 to stay inside.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Shape::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

void Shape::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  RaiseMouseButton(OnMouseUp, *this, *event);
}

}  // namespace toolkit
