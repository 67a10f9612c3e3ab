#include "qt/widgets/check_box.h"

#include <cmath>
#include <utility>

#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "qt/widgets/palette_colour.h"
#include "qt/widgets/qt_events.h"
#include "toolkit/scale.h"

namespace qt {

namespace {

// The style sizes the box and thickens the check mark by the screen's logical dpi, which follows
// the desktop's font resolution. Measured against a device of exactly 96 dpi, it draws its 96-dpi
// look, which the painter then magnifies.
QFontMetrics MetricsAt96Dpi(const QFont& font) {
  constexpr int kDotsPerMeterAt96Dpi = 3780;
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
    image.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
    return image;
  }();
  return QFontMetrics(font, &device);
}

}  // namespace

CheckBox::CheckBox(std::string name, QWidget* parent, const toolkit::Dispatcher& dispatcher)
    : QCheckBox(parent),
      toolkit::CheckBox(std::move(name)),
      dispatcher_(dispatcher) {
  // Buttons fill with the button colour by default; a check box shows the colour it is given.
  setBackgroundRole(QPalette::Window);
  setAutoFillBackground(true);
}

std::string CheckBox::Caption() const {
  return text().toStdString();
}

void CheckBox::SetCaption(const std::string& caption) {
  setText(QString::fromStdString(caption));
}

core::Colour CheckBox::Colour() const {
  return ToColour(palette().color(backgroundRole()));
}

void CheckBox::SetColour(core::Colour colour) {
  SetColour(ToQColor(colour));
}

void CheckBox::SetColour(const QColor& colour) {
  SetPaletteColour(*this, QPalette::Window, colour);
}

core::Colour CheckBox::FontColour() const {
  return PaletteColour(*this, QPalette::WindowText);
}

void CheckBox::SetFontColour(core::Colour colour) {
  SetFontColour(ToQColor(colour));
}

void CheckBox::SetFontColour(const QColor& colour) {
  SetPaletteColour(*this, QPalette::WindowText, colour);
}

core::Rect CheckBox::Bounds() const {
  return BoundsOf(*this);
}

void CheckBox::SetBounds(const core::Rect& bounds) {
  SetBoundsOf(*this, bounds);
}

void CheckBox::SetAccessibleName(const std::string& name) {
  setAccessibleName(QString::fromStdString(name));
}

void CheckBox::SetAccessibleDescription(const std::string& description) {
  setAccessibleDescription(QString::fromStdString(description));
}

void CheckBox::SetScale(double scale) {
  scale_ = scale;
  update();
}

bool CheckBox::hitButton(const QPoint& pos) const {
  return rect().contains(pos);
}

void CheckBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) QCheckBox::mousePressEvent(event);
  event->accept();
}

void CheckBox::mouseReleaseEvent(QMouseEvent* event) {
  // The base class toggles the mark on a left release over the box, so the handler sees the new
  // state; a release elsewhere leaves the mark as it was.
  if (event->button() == Qt::LeftButton) QCheckBox::mouseReleaseEvent(event);
  event->accept();
  RaiseMouseButton(dispatcher_, OnMouseUp, *this, *event);
}

void CheckBox::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      focusNextPrevChild(false);
      event->accept();
      return;
    case Qt::Key_Right:
    case Qt::Key_Down:
      focusNextPrevChild(true);
      event->accept();
      return;
    default:
      QCheckBox::keyPressEvent(event);
  }
}

void CheckBox::paintEvent(QPaintEvent* event) {
  if (scale_ == 1.0) {
    QCheckBox::paintEvent(event);
    return;
  }
  PaintScaled();
}

// The box as the style draws it at 96 dpi, magnified and centred on the left; the caption to its
// right in the widget's font, vertically centred; the focus frame around the caption.
void CheckBox::PaintScaled() {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  QStyleOptionButton box = option;
  box.fontMetrics = MetricsAt96Dpi(font());
  const int side = style()->pixelMetric(QStyle::PM_IndicatorWidth, &box, this);
  const int spacing = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &box, this);
  const int design_height = static_cast<int>(std::lround(height() / scale_));
  box.rect = QRect(0, (design_height - side) / 2, side, side);
  painter.save();
  painter.scale(scale_, scale_);
  painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);
  painter.restore();

  QStyleOptionButton caption = option;
  caption.rect = rect().adjusted(toolkit::ScaledLength(side + spacing, scale_), 0, 0, 0);
  painter.drawControl(QStyle::CE_CheckBoxLabel, caption);
  if (!hasFocus()) return;
  QStyleOptionFocusRect focus;
  focus.initFrom(this);
  const QRect caption_area = style()->itemTextRect(
      caption.fontMetrics, caption.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
      isEnabled(), text());
  focus.rect = caption_area.adjusted(-toolkit::ScaledLength(3, scale_), -toolkit::ScaledLength(2, scale_),
                                     toolkit::ScaledLength(3, scale_), toolkit::ScaledLength(2, scale_)) &
               rect();
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

QColor CheckBox::QtColour() const {
  return palette().color(backgroundRole());
}

QColor CheckBox::QtFontColour() const {
  return palette().color(QPalette::WindowText);
}

}  // namespace qt
