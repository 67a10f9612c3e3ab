#pragma once

#include <string>

#include <QColor>
#include <QWidget>

#include "toolkit/component.h"
#include "toolkit/dispatcher.h"
#include "toolkit/widget_events.h"

namespace qt {

enum class PanelBevel { None, Raised };

// A panel: a child window with a background colour, an optional caption centred in its font, an
// outer and an inner bevel (one pixel wide at scale 1), and mouse events for its bare background.
// Children take their own mouse events and are clipped to the panel's rectangle.
class BevelPanel : public QWidget, public Component {
  Q_OBJECT

 public:
  // Runs its event handlers through `dispatcher`, which must outlive it.
  BevelPanel(std::string name, QWidget* parent, const Dispatcher& dispatcher);

  [[nodiscard]] const Dispatcher& Dispatch() const { return dispatcher_; }

  // UTF-8.
  [[nodiscard]] std::string Caption() const;
  void SetCaption(const std::string& caption);

  [[nodiscard]] QColor Colour() const { return colour_; }
  void SetColour(const QColor& colour);
  [[nodiscard]] QColor FontColour() const { return font_colour_; }
  void SetFontColour(const QColor& colour);

  [[nodiscard]] PanelBevel BevelOuter() const { return bevel_outer_; }
  void SetBevelOuter(PanelBevel bevel);
  [[nodiscard]] PanelBevel BevelInner() const { return bevel_inner_; }
  void SetBevelInner(PanelBevel bevel);

  // Draws each bevel at this multiple of its one-pixel width, rounded to whole pixels.
  void SetScale(double scale);

  // A left press and release both on the panel.
  NotifyHandler OnClick;
  MouseButtonHandler OnMouseDown;
  MouseMoveHandler OnMouseMove;
  MouseButtonHandler OnMouseUp;
  NotifyHandler OnMouseEnter;
  NotifyHandler OnMouseLeave;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QString caption_;
  QColor colour_;
  QColor font_colour_;
  PanelBevel bevel_outer_ = PanelBevel::None;
  PanelBevel bevel_inner_ = PanelBevel::None;
  int bevel_width_ = 1;
  bool left_pressed_ = false;
  const Dispatcher& dispatcher_;
};

}  // namespace qt
