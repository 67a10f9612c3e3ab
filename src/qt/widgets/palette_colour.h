#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace qt {

// Sets one colour role of the widget's palette in every colour group, so the colour stays the same
// whether or not the window is active.
inline void SetPaletteColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(role, colour);
  widget.setPalette(palette);
}

}  // namespace qt
