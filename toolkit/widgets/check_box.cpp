#include "toolkit/widgets/check_box.h"

#include <utility>

#include <QKeyEvent>
#include <QMouseEvent>

#include "toolkit/widgets/palette_colour.h"

namespace toolkit {

CheckBox::CheckBox(std::string name, QWidget* parent)
    : QCheckBox(parent), Component(std::move(name), ComponentKind::CheckBox) {
  // Buttons fill with the button colour by default; a check box shows the colour it is given.
  setBackgroundRole(QPalette::Window);
  setAutoFillBackground(true);
}

std::string CheckBox::Caption() const {
  return text().toStdString();
}

void CheckBox::SetCaption(const std::string& caption) {
  setText(QString::fromStdString(caption));
}

QColor CheckBox::Color() const {
  return palette().color(backgroundRole());
}

void CheckBox::SetColor(const QColor& color) {
  SetPaletteColour(*this, QPalette::Window, color);
}

QColor CheckBox::FontColor() const {
  return palette().color(QPalette::WindowText);
}

void CheckBox::SetFontColor(const QColor& color) {
  SetPaletteColour(*this, QPalette::WindowText, color);
}

bool CheckBox::hitButton(const QPoint& pos) const {
  return rect().contains(pos);
}

void CheckBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) QCheckBox::mousePressEvent(event);
  event->accept();
}

void CheckBox::mouseReleaseEvent(QMouseEvent* event) {
  // The base class toggles the mark on a left release over the box, so the handler sees the new
  // state; a release elsewhere leaves the mark as it was.
  if (event->button() == Qt::LeftButton) QCheckBox::mouseReleaseEvent(event);
  event->accept();
  RaiseMouseButton(OnMouseUp, *this, *event);
}

void CheckBox::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      focusNextPrevChild(false);
      event->accept();
      return;
    case Qt::Key_Right:
    case Qt::Key_Down:
      focusNextPrevChild(true);
      event->accept();
      return;
    default:
      QCheckBox::keyPressEvent(event);
  }
}

}  // namespace toolkit
