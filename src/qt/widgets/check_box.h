#pragma once

#include <string>

#include <QColor>

#include <QCheckBox>

#include "toolkit/check_box.h"
#include "toolkit/dispatcher.h"

namespace qt {

// A check box on QCheckBox, drawn by the style and magnified at scales above 1.
class CheckBox : public QCheckBox, public toolkit::CheckBox {
  Q_OBJECT

 public:
  // Runs its event handlers through `dispatcher`, which must outlive it.
  CheckBox(std::string name, QWidget* parent, const toolkit::Dispatcher& dispatcher);

  [[nodiscard]] const toolkit::Dispatcher& Dispatch() const { return dispatcher_; }
  [[nodiscard]] std::string Caption() const override;
  void SetCaption(const std::string& caption) override;
  [[nodiscard]] bool Checked() const override { return isChecked(); }
  void SetChecked(bool checked) override { setChecked(checked); }
  [[nodiscard]] core::Colour Colour() const override;
  void SetColour(core::Colour colour) override;
  [[nodiscard]] core::Colour FontColour() const override;
  void SetFontColour(core::Colour colour) override;
  // Qt's colours, as the palette gives them.
  [[nodiscard]] QColor QtColour() const;
  [[nodiscard]] QColor QtFontColour() const;
  void SetColour(const QColor& colour);
  void SetFontColour(const QColor& colour);
  // Draws the box and its check mark at this multiple of the style's 96-dpi look; the caption
  // takes the widget's font. At 1 the style draws the whole control as usual.
  void SetScale(double scale) override;
  [[nodiscard]] core::Rect Bounds() const override;
  void SetBounds(const core::Rect& bounds) override;
  void SetAccessibleName(const std::string& name) override;
  void SetAccessibleDescription(const std::string& description) override;

 protected:
  [[nodiscard]] bool hitButton(const QPoint& pos) const override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void PaintScaled();

  double scale_ = 1.0;
  const toolkit::Dispatcher& dispatcher_;
};

}  // namespace qt
