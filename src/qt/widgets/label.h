#pragma once

#include <string>

#include <QColor>

#include <QLabel>

#include "toolkit/label.h"

namespace qt {

// A label on QLabel. It takes every mouse press itself, unless it lets the mouse through to what
// lies beneath; an elided label ends its caption in an ellipsis where it does not fit, and shows
// the whole caption as its tool tip.
class Label : public QLabel, public toolkit::Label {
  Q_OBJECT

 public:
  Label(std::string name, QWidget* parent);

  [[nodiscard]] std::string Caption() const override;
  void SetCaption(const std::string& caption) override;
  void SetVisible(bool visible) override { setVisible(visible); }
  [[nodiscard]] bool Visible() const override { return isVisible(); }
  [[nodiscard]] core::Colour Colour() const override;
  void SetColour(core::Colour colour) override;
  [[nodiscard]] core::Colour FontColour() const override;
  void SetFontColour(core::Colour colour) override;
  // Qt's colours, as the palette gives them.
  [[nodiscard]] QColor QtColour() const;
  [[nodiscard]] QColor QtFontColour() const;
  void SetColour(const QColor& colour);
  void SetFontColour(const QColor& colour);
  [[nodiscard]] int CaptionWidth(const std::string& caption) const override;
  [[nodiscard]] core::Rect Bounds() const override;
  void SetBounds(const core::Rect& bounds) override;
  void SetAccessibleName(const std::string& name) override;
  void SetAccessibleDescription(const std::string& description) override;

  void SetElided(bool elided);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowCaption();

  QString caption_;
  bool elided_ = false;
};

}  // namespace qt
