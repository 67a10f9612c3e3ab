/*
 * Paints a filled panel with up to two raised edges and a centred caption, and passes Qt's mouse
 * events to the toolkit's handlers through the dispatcher. Setters that change the look store a
 * value and ask for a repaint; paintEvent later draws from those stored values and the current
 * palette. A click is put together from two events: a left press sets a flag, which the left
 * release reads and clears.
 */
#include "qt/widgets/bevel_panel.h"

#include "qt/widgets/palette_colour.h"
#include "qt/widgets/qt_events.h"

#include <algorithm>
#include <utility>

#include <QAccessible>
#include <QPainter>

#include "toolkit/dispatcher.h"
#include "toolkit/scale.h"

namespace qt {

namespace {

// A raised edge, width pixels wide, just inside rect: light on the top and left, dark on the
// bottom and right.
void DrawRaisedEdge(QPainter& painter, const QRect& rect, const QPalette& palette, int width) {
  // Each ring lies one pixel further in. The dark lines are drawn last, so they take the top right
  // and bottom left corner pixels that both colours share.
  for (int ring = 0; ring < width; ++ring) {
    const QRect edge = rect.adjusted(ring, ring, -ring, -ring);
    painter.setPen(palette.color(QPalette::Light));
    painter.drawLine(edge.topLeft(), edge.topRight());
    painter.drawLine(edge.topLeft(), edge.bottomLeft());
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawLine(edge.bottomLeft(), edge.bottomRight());
    painter.drawLine(edge.topRight(), edge.bottomRight());
  }
}

}  // namespace

// The fill and font colours are copied from the palette once, so a later palette change leaves
// them alone, while the bevel edges follow it at the next paint.
BevelPanel::BevelPanel(std::string name, QWidget* parent, const toolkit::Dispatcher& dispatcher)
    : QWidget(parent),
      toolkit::BevelPanel(std::move(name)),
      colour_(palette().color(QPalette::Window)),
      font_colour_(palette().color(QPalette::WindowText)),
      dispatcher_(dispatcher) {
  // Qt no longer clears the background first, so paintEvent has to cover the whole rectangle
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Pointer moves are reported with no button down as well.
  setMouseTracking(true);
}

std::string BevelPanel::Caption() const {
  return caption_.toStdString();
}

void BevelPanel::SetCaption(const std::string& caption) {
  caption_ = QString::fromStdString(caption);
  update();
  // A caption can carry state (the fold button's ▼/▲); tell a screen reader to read it again.
  if (QAccessible::isActive()) {
    // The bits set here name the states that may have changed, not their new values, so both are
    // set whichever way the panel is folded.
    QAccessible::State changed;
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
  }
}

core::Colour BevelPanel::Colour() const {
  return ToColour(colour_);
}

void BevelPanel::SetColour(core::Colour colour) {
  SetColour(ToQColor(colour));
}

void BevelPanel::SetColour(const QColor& colour) {
  colour_ = colour;
  update();
}

core::Colour BevelPanel::FontColour() const {
  return ToColour(font_colour_);
}

void BevelPanel::SetFontColour(core::Colour colour) {
  SetFontColour(ToQColor(colour));
}

void BevelPanel::SetFontColour(const QColor& colour) {
  font_colour_ = colour;
  update();
}

QColor BevelPanel::QtColour() const {
  return colour_;
}

QColor BevelPanel::QtFontColour() const {
  return font_colour_;
}

core::Rect BevelPanel::Bounds() const {
  return BoundsOf(*this);
}

void BevelPanel::SetBounds(const core::Rect& bounds) {
  SetBoundsOf(*this, bounds);
}

void BevelPanel::SetAccessibleName(const std::string& name) {
  setAccessibleName(QString::fromStdString(name));
}

void BevelPanel::SetAccessibleDescription(const std::string& description) {
  setAccessibleDescription(QString::fromStdString(description));
}

void BevelPanel::SetBevelOuter(toolkit::PanelBevel bevel) {
  bevel_outer_ = bevel;
  update();
}

void BevelPanel::SetBevelInner(toolkit::PanelBevel bevel) {
  bevel_inner_ = bevel;
  update();
}

void BevelPanel::SetScale(double scale) {
  // At least one pixel, since a width of 0 would make a raised edge vanish.
  bevel_width_ = std::max(1, toolkit::ScaledLength(1, scale));
  update();
}

void BevelPanel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), colour_);
  QRect edge = rect();
  if (bevel_outer_ == toolkit::PanelBevel::Raised) {
    DrawRaisedEdge(painter, edge, palette(), bevel_width_);
    // The inner edge starts where the outer one ends: at width 2, a 100 by 40 panel leaves 96 by
    // 36 from (2, 2). Without an outer bevel the inner one runs along the panel's border.
    edge.adjust(bevel_width_, bevel_width_, -bevel_width_, -bevel_width_);
  }
  if (bevel_inner_ == toolkit::PanelBevel::Raised) {
    DrawRaisedEdge(painter, edge, palette(), bevel_width_);
  }
  if (!caption_.isEmpty()) {
    painter.setPen(font_colour_);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, caption_);
  }
}

void BevelPanel::mousePressEvent(QMouseEvent* event) {
  // Accepted whatever the button, so a press on a panel never reaches the panel beneath it.
  event->accept();
  if (event->button() == Qt::LeftButton) left_pressed_ = true;
  RaiseMouseButton(dispatcher_, OnMouseDown, *this, *event);
}

void BevelPanel::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  RaiseMouseMove(dispatcher_, OnMouseMove, *this, *event);
}

void BevelPanel::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) {
    // Qt sends the release to the widget that was pressed even when the pointer has left it, so
    // the position is checked: dragging off the panel before letting go cancels the click.
    const bool clicked = left_pressed_ && rect().contains(event->position().toPoint());
    left_pressed_ = false;
    // OnClick is raised before OnMouseUp, with the flag already cleared. The panel is used again
    // below, so it must still exist when this call returns.
    if (clicked) RaiseNotify(dispatcher_, OnClick, *this);
  }
  RaiseMouseButton(dispatcher_, OnMouseUp, *this, *event);
}

void BevelPanel::enterEvent(QEnterEvent* /*event*/) {
  RaiseNotify(dispatcher_, OnMouseEnter, *this);
}

void BevelPanel::leaveEvent(QEvent* /*event*/) {
  RaiseNotify(dispatcher_, OnMouseLeave, *this);
}

}  // namespace qt
