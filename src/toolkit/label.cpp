/*
 * Puts the label on a QLabel, with the caption crossing as UTF-8 and the colours kept in the
 * widget's palette.
 */
#include "toolkit/label.h"

#include <utility>

#include <QMouseEvent>

#include "toolkit/palette_colour.h"

namespace toolkit {

Label::Label(std::string name, QWidget* parent)
    : QLabel(parent), Component(std::move(name), ComponentKind::Label) {
  // Qt would otherwise guess the format and render a caption that looks like markup as rich text.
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

QColor Label::Color() const {
  return palette().color(backgroundRole());
}

void Label::SetColor(const QColor& color) {
  SetPaletteColour(*this, QPalette::Window, color);
}

QColor Label::FontColor() const {
  return palette().color(QPalette::WindowText);
}

void Label::SetFontColor(const QColor& color) {
  SetPaletteColour(*this, QPalette::WindowText, color);
}

// An ignored mouse event goes on to the parent widget; accepting it ends it here.
void Label::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

void Label::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
}

}  // namespace toolkit
