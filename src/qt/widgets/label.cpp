#include "qt/widgets/label.h"

#include <utility>

#include <QMouseEvent>

#include "qt/widgets/palette_colour.h"

namespace qt {

Label::Label(std::string name, QWidget* parent)
    : QLabel(parent), Component(std::move(name), ComponentKind::Label) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setAutoFillBackground(true);
}

std::string Label::Caption() const {
  return text().toStdString();
}

void Label::SetCaption(const std::string& caption) {
  setText(QString::fromStdString(caption));
}

QColor Label::Colour() const {
  return palette().color(backgroundRole());
}

void Label::SetColour(const QColor& colour) {
  SetPaletteColour(*this, QPalette::Window, colour);
}

QColor Label::FontColour() const {
  return palette().color(QPalette::WindowText);
}

void Label::SetFontColour(const QColor& colour) {
  SetPaletteColour(*this, QPalette::WindowText, colour);
}

void Label::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

void Label::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
}

}  // namespace qt
