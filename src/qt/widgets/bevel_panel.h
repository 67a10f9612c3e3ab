/*
 * Joins a Qt widget to the toolkit's panel interface, so callers can set caption, colours, bevels
 * and bounds without naming Qt types. State lives in private fields, some of which the inline
 * getters read back directly, while painting and mouse input arrive through Qt's protected event
 * overrides. The dispatcher is borrowed, not owned.
 */
#pragma once

#include <string>

#include <QColor>
#include <QWidget>

#include "toolkit/bevel_panel.h"
#include "toolkit/dispatcher.h"

namespace qt {

// A bevelled panel on a plain QWidget, painted by itself.
class BevelPanel : public QWidget, public toolkit::BevelPanel {
  Q_OBJECT

 public:
  // Runs its event handlers through `dispatcher`, which must outlive it.
  BevelPanel(std::string name, QWidget* parent, const toolkit::Dispatcher& dispatcher);

  [[nodiscard]] const toolkit::Dispatcher& Dispatch() const { return dispatcher_; }

  [[nodiscard]] std::string Caption() const override;
  void SetCaption(const std::string& caption) override;
  [[nodiscard]] core::Colour Colour() const override;
  void SetColour(core::Colour colour) override;
  [[nodiscard]] core::Colour FontColour() const override;
  void SetFontColour(core::Colour colour) override;
  // Qt's colours, as the palette gives them.
  [[nodiscard]] QColor QtColour() const;
  [[nodiscard]] QColor QtFontColour() const;
  // Overloads the toolkit setter of the same name; the argument's type alone decides which one
  // runs.
  void SetColour(const QColor& colour);
  void SetFontColour(const QColor& colour);
  [[nodiscard]] toolkit::PanelBevel BevelOuter() const override { return bevel_outer_; }
  void SetBevelOuter(toolkit::PanelBevel bevel) override;
  [[nodiscard]] toolkit::PanelBevel BevelInner() const override { return bevel_inner_; }
  void SetBevelInner(toolkit::PanelBevel bevel) override;
  void SetScale(double scale) override;
  [[nodiscard]] bool Expanded() const override { return expanded_; }
  // Only records the flag: it neither resizes nor repaints the panel, so a caller that wants a
  // visible change must make it separately.
  void SetExpanded(bool expanded) override { expanded_ = expanded; }
  // Restacks the widget above its siblings under the same parent; QWidget's method differs from
  // this one only in case.
  void Raise() override { raise(); }
  [[nodiscard]] core::Rect Bounds() const override;
  void SetBounds(const core::Rect& bounds) override;
  void SetAccessibleName(const std::string& name) override;
  void SetAccessibleDescription(const std::string& description) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // QEnterEvent is Qt 6's parameter type here; with Qt 5's QEvent signature the override would not
  // compile.
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QString caption_;
  QColor colour_;
  QColor font_colour_;
  toolkit::PanelBevel bevel_outer_ = toolkit::PanelBevel::None;
  toolkit::PanelBevel bevel_inner_ = toolkit::PanelBevel::None;
  int bevel_width_ = 1;
  bool left_pressed_ = false;
  bool expanded_ = false;
  // Being a reference, it is bound at construction and cannot be pointed at another dispatcher
  // later.
  const toolkit::Dispatcher& dispatcher_;
};

}  // namespace qt
