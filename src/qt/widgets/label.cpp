/*
 * Keeps a label's whole caption apart from the text on show. A change of caption or elision goes
 * through ShowCaption(), which builds the shown text anew from caption_, so cutting it for a
 * narrow label loses nothing. The colours live in the widget's palette, not in fields.
 */
#include "qt/widgets/label.h"

#include <utility>

#include <QFontMetrics>
#include <QMouseEvent>

#include "qt/widgets/palette_colour.h"

namespace qt {

Label::Label(std::string name, QWidget* parent)
    : QLabel(parent), toolkit::Label(std::move(name)) {
  // As plain text, a caption that holds HTML tags is shown letter for letter instead of being read
  // as markup.
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setAutoFillBackground(true);
}

std::string Label::Caption() const {
  return caption_.toStdString();
}

void Label::SetCaption(const std::string& caption) {
  caption_ = QString::fromStdString(caption);
  ShowCaption();
}

void Label::SetElided(bool elided) {
  elided_ = elided;
  ShowCaption();
}

void Label::ShowCaption() {
  if (!elided_) {
    setText(caption_);
    return;
  }
  // The cut fits the width and font of this moment, so it has to be made again when the width
  // changes.
  setText(fontMetrics().elidedText(caption_, Qt::ElideRight, width()));
  setToolTip(caption_);
}

core::Colour Label::Colour() const {
  return ToColour(palette().color(backgroundRole()));
}

void Label::SetColour(core::Colour colour) {
  SetColour(ToQColor(colour));
}

void Label::SetColour(const QColor& colour) {
  SetPaletteColour(*this, QPalette::Window, colour);
}

core::Colour Label::FontColour() const {
  return PaletteColour(*this, QPalette::WindowText);
}

void Label::SetFontColour(core::Colour colour) {
  SetFontColour(ToQColor(colour));
}

void Label::SetFontColour(const QColor& colour) {
  SetPaletteColour(*this, QPalette::WindowText, colour);
}

int Label::CaptionWidth(const std::string& caption) const {
  return fontMetrics().horizontalAdvance(QString::fromStdString(caption));
}

core::Rect Label::Bounds() const {
  return BoundsOf(*this);
}

void Label::SetBounds(const core::Rect& bounds) {
  SetBoundsOf(*this, bounds);
}

void Label::SetAccessibleName(const std::string& name) {
  setAccessibleName(QString::fromStdString(name));
}

void Label::SetAccessibleDescription(const std::string& description) {
  setAccessibleDescription(QString::fromStdString(description));
}

// Qt passes an ignored mouse event on to the parent widget; accepting press, move and release ends
// them here.
void Label::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

void Label::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
}

void Label::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  // width() already has its new value here; a caption that is not elided does not depend on it.
  if (elided_) ShowCaption();
}

QColor Label::QtColour() const {
  return palette().color(backgroundRole());
}

QColor Label::QtFontColour() const {
  return palette().color(QPalette::WindowText);
}

}  // namespace qt
