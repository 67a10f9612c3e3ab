#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include "core/colour.h"
#include "core/geometry.h"

namespace qt {

// Sets one colour role of the widget's palette in every colour group, so the colour stays the same
// whether or not the window is active.
inline void SetPaletteColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(role, colour);
  widget.setPalette(palette);
}

[[nodiscard]] inline QColor ToQColor(core::Colour colour) {
  return {core::RedOf(colour), core::GreenOf(colour), core::BlueOf(colour)};
}

[[nodiscard]] inline core::Colour ToColour(const QColor& colour) {
  return core::MakeColour(colour.red(), colour.green(), colour.blue());
}

[[nodiscard]] inline core::Colour PaletteColour(const QWidget& widget, QPalette::ColorRole role) {
  return ToColour(widget.palette().color(role));
}

[[nodiscard]] inline core::Rect BoundsOf(const QWidget& widget) {
  const QRect geometry = widget.geometry();
  return {geometry.x(), geometry.y(), geometry.width(), geometry.height()};
}

[[nodiscard]] inline QRect ToQRect(const core::Rect& rect) {
  return {rect.x, rect.y, rect.width, rect.height};
}

inline void SetBoundsOf(QWidget& widget, const core::Rect& bounds) {
  widget.setGeometry(bounds.x, bounds.y, bounds.width, bounds.height);
}

}  // namespace qt
