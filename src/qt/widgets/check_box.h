#pragma once

#include <string>

#include <QCheckBox>
#include <QColor>

#include "toolkit/component.h"
#include "toolkit/dispatcher.h"
#include "toolkit/widget_events.h"

namespace qt {

// A check box with its box on the left and its caption on the right; the whole rectangle is
// clickable. Every mouse button's press is taken by the box; OnMouseUp runs at the release of any
// button, after a left click has toggled the mark. Space toggles the mark without OnMouseUp, and
// the arrow keys move the focus to the previous (Left, Up) or next (Right, Down) control.
class CheckBox : public QCheckBox, public Component {
  Q_OBJECT

 public:
  // Runs its event handlers through `dispatcher`, which must outlive it.
  CheckBox(std::string name, QWidget* parent, const Dispatcher& dispatcher);

  [[nodiscard]] const Dispatcher& Dispatch() const { return dispatcher_; }

  // UTF-8.
  [[nodiscard]] std::string Caption() const;
  void SetCaption(const std::string& caption);

  [[nodiscard]] bool Checked() const { return isChecked(); }
  void SetChecked(bool checked) { setChecked(checked); }

  // The colour the background is filled with.
  [[nodiscard]] QColor Colour() const;
  void SetColour(const QColor& colour);
  [[nodiscard]] QColor FontColour() const;
  void SetFontColour(const QColor& colour);

  // Draws the box and its check mark at this multiple of the style's 96-dpi look; the caption
  // takes the widget's font. At 1 the style draws the whole control as usual.
  void SetScale(double scale);

  MouseButtonHandler OnMouseUp;

 protected:
  [[nodiscard]] bool hitButton(const QPoint& pos) const override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void PaintScaled();

  double scale_ = 1.0;
  const Dispatcher& dispatcher_;
};

}  // namespace qt
