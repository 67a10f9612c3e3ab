#include "toolkit/edit.h"

#include <algorithm>
#include <utility>

#include <QFont>
#include <QPainter>

#include "toolkit/palette_colour.h"
#include "toolkit/scale.h"

namespace toolkit {

Edit::Edit(std::string name, QWidget* parent, const Dispatcher& dispatcher)
    : QLineEdit(parent), Component(std::move(name), ComponentKind::Edit), dispatcher_(dispatcher) {
  setFrame(false);
  setAutoFillBackground(true);
  // The program rewrites these fields at pointer rate, and shaping digits in full is a large share
  // of a drag step. Text whose script needs shaping is still shaped. Only the style strategy is
  // set here, so the family and size still come from the parent.
  QFont no_optional_shaping;
  no_optional_shaping.setStyleStrategy(QFont::PreferNoShaping);
  setFont(no_optional_shaping);
  // Keeps the text clear of the frame's pixels, whether or not the frame is drawn.
  setTextMargins(1, 0, 1, 0);
  connect(this, &QLineEdit::textChanged, this,
          [this] { RaiseNotify(dispatcher_, OnChange, *this); });
  connect(this, &QLineEdit::textEdited, this, [this] { RaiseNotify(dispatcher_, OnEdit, *this); });
}

std::string Edit::Text() const {
  return text().toStdString();
}

void Edit::SetText(const std::string& text) {
  setText(QString::fromStdString(text));
  // A text set by the program is shown from its start, not scrolled to its end.
  setCursorPosition(0);
}

QColor Edit::Colour() const {
  return palette().color(backgroundRole());
}

void Edit::SetColour(const QColor& colour) {
  SetPaletteColour(*this, QPalette::Base, colour);
}

QColor Edit::FontColour() const {
  return palette().color(QPalette::Text);
}

void Edit::SetFontColour(const QColor& colour) {
  SetPaletteColour(*this, QPalette::Text, colour);
}

void Edit::SetFlatFrame(bool on) {
  flat_frame_ = on;
  update();
}

void Edit::SetScale(double scale) {
  frame_width_ = std::max(1, ScaledLength(1, scale));
  setTextMargins(frame_width_, 0, frame_width_, 0);
  update();
}

bool Edit::InputMethodEnabled() const {
  return testAttribute(Qt::WA_InputMethodEnabled);
}

void Edit::SetInputMethodEnabled(bool on) {
  setAttribute(Qt::WA_InputMethodEnabled, on);
}

void Edit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (!flat_frame_) return;
  // Four filled bands: a pen's outline takes the raster engine's much slower stroking path, and
  // the frame is drawn at every change of the text.
  QPainter painter(this);
  const QColor ink = palette().color(QPalette::Dark);
  const int w = width();
  const int h = height();
  const int band = std::min({frame_width_, w, h});
  painter.fillRect(QRect(0, 0, w, band), ink);
  painter.fillRect(QRect(0, h - band, w, band), ink);
  painter.fillRect(QRect(0, 0, band, h), ink);
  painter.fillRect(QRect(w - band, 0, band, h), ink);
}

}  // namespace toolkit
