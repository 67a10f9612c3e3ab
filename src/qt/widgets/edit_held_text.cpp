// A field's held text, painted by the field itself exactly as QLineEdit paints it: whether a text
// can be held, where QLineEdit would place it, and the painting.
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "qt/widgets/edit.h"

namespace qt {
namespace {

// QLineEdit's own spacing between its contents rectangle and the line of text, in pixels.
constexpr int kLineHorizontalMargin = 2;

// Text that QLineEdit lays out as one left-to-right line: no right-to-left or Arabic-number
// characters, no marks that combine with the one before, no controls. Scripts that need shaping
// are shaped the same way in either painting.
bool IsLeftToRightText(const QString& text) {
  return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
    switch (c.direction()) {
      case QChar::DirL:
      case QChar::DirEN:
      case QChar::DirES:
      case QChar::DirET:
      case QChar::DirCS:
      case QChar::DirWS:
      case QChar::DirON:
        return c.category() != QChar::Other_Control;
      default:
        return false;
    }
  });
}

}  // namespace

bool Edit::CanHold(const QString& text) const {
  const Qt::Alignment align = alignment();
  const Qt::Alignment horizontal = align & Qt::AlignHorizontal_Mask;
  return IsLeftToRightText(text) && echoMode() == QLineEdit::Normal && inputMask().isEmpty() &&
         layoutDirection() == Qt::LeftToRight &&
         (align & Qt::AlignVertical_Mask) == Qt::AlignVCenter &&
         (horizontal == Qt::AlignLeft || horizontal == Qt::AlignLeading);
}

Edit::TextPlacement Edit::PlaceText(const QString& text) const {
  // The same steps as QLineEdit's painting of an unfocused field whose cursor is at the start of
  // the text: a text that does not fit is cut at the right, never scrolled.
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                             .marginsRemoved(textMargins());
  const QFontMetrics metrics = fontMetrics();
  const std::optional<int> known_height = LineHeightByCharacter(text);
  const int line_height =
      known_height.value_or(std::max(metrics.boundingRect(text).height(), metrics.height()));
  const QPoint line(contents.x() + kLineHorizontalMargin,
                    contents.y() + (contents.height() - line_height + 1) / 2);
  // QLineEdit keeps the baseline where the field's own font puts it, whatever fonts the text
  // falls back to.
  return TextPlacement{QPointF(line.x(), line.y() + QFontMetricsF(font()).ascent()), contents};
}

std::optional<int> Edit::LineHeightByCharacter(const QString& text) const {
  int height = fontMetrics().height();
  for (const QChar c : text) {
    auto known = line_heights_.find(c.unicode());
    if (known == line_heights_.end()) {
      if (!font_.has_value()) font_ = QRawFont::fromFont(font());
      std::optional<int> line;
      if (!c.isSurrogate() && font_->supportsCharacter(c)) {
        const QList<quint32> glyphs = font_->glyphIndexesForString(QString(c));
        if (glyphs.size() == 1 && font_->boundingRect(glyphs.front()).top() >= -font_->ascent()) {
          line = fontMetrics().boundingRect(QString(c)).height();
        }
      }
      known = line_heights_.emplace(c.unicode(), line).first;
    }
    if (!known->second) return std::nullopt;
    height = std::max(height, *known->second);
  }
  return height;
}

bool Edit::PaintHeldField(QPainter& painter) {
  const QBrush background = palette().brush(backgroundRole());
  if (!held_text_ || !autoFillBackground() || !background.isOpaque()) return false;
  painter.save();
  // As a painter begins on a widget, and as Qt fills the background of one that fills its own.
  painter.setFont(font());
  painter.setPen(palette().color(foregroundRole()));
  painter.setBackground(background);
  painter.fillRect(rect(), background);
  PaintHeldText(painter, *held_text_);
  if (flat_frame_) DrawFlatFrame(painter);
  painter.restore();
  return true;
}

void Edit::PlaceHeldTextAgain() {
  if (!held_text_) return;
  if (CanHold(held_text_->text)) {
    held_text_->placement.reset();
  } else {
    CommitText();
  }
}

void Edit::PaintHeldText(QPainter& painter, HeldText& held) {
  QStyleOptionFrame option;
  initStyleOption(&option);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
  if (!held.placement) held.placement = PlaceText(held.text);
  painter.setClipRect(held.placement->clip);
  painter.setPen(palette().text().color());
  painter.drawText(held.placement->baseline_origin, held.text);
  painter.setClipping(false);
}

}  // namespace qt
