#pragma once

#include <string>

#include <QColor>
#include <QLabel>

#include "toolkit/component.h"

namespace qt {

// A static text on an opaque background, top-left aligned. It takes every mouse press itself, so a
// press on a label never reaches the panel beneath it.
class Label : public QLabel, public Component {
  Q_OBJECT

 public:
  Label(std::string name, QWidget* parent);

  // UTF-8.
  [[nodiscard]] std::string Caption() const;
  void SetCaption(const std::string& caption);

  // The colour the background is filled with.
  [[nodiscard]] QColor Colour() const;
  void SetColour(const QColor& colour);
  [[nodiscard]] QColor FontColour() const;
  void SetFontColour(const QColor& colour);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace qt
