#include "qt/widgets/edit.h"

#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <utility>

#include "qt/widgets/palette_colour.h"
#include "qt/widgets/repaint_pacer.h"
#include "toolkit/scale.h"

namespace qt {
namespace {

// Hands every field's held text to QLineEdit when an assistive technology starts listening: it
// reads the text from QLineEdit. Lives as long as the application.
class HeldTextCommitter final : public QObject, public QAccessible::ActivationObserver {
 public:
  explicit HeldTextCommitter(QObject* application) : QObject(application) {
    QAccessible::installActivationObserver(this);
  }
  ~HeldTextCommitter() override { QAccessible::removeActivationObserver(this); }
  HeldTextCommitter(const HeldTextCommitter&) = delete;
  HeldTextCommitter& operator=(const HeldTextCommitter&) = delete;

  void accessibilityActiveChanged(bool active) override {
    if (!active) return;
    for (QWidget* widget : QApplication::allWidgets()) {
      if (auto* edit = qobject_cast<Edit*>(widget)) edit->CommitText();
    }
  }
};

void WatchAccessibility() {
  static QPointer<HeldTextCommitter> committer;
  if (committer.isNull()) committer = new HeldTextCommitter(QCoreApplication::instance());
}

}  // namespace

Edit::Edit(std::string name, QWidget* parent, const toolkit::Dispatcher& dispatcher,
           RepaintPacer* pacer)
    : QLineEdit(parent),
      toolkit::Edit(std::move(name)),
      dispatcher_(dispatcher),
      pacer_(pacer) {
  WatchAccessibility();
  setFrame(false);
  setAutoFillBackground(true);
  // The program rewrites these fields at pointer rate, and shaping digits in full is a large share
  // of a drag step. Text whose script needs shaping is still shaped. Only the style strategy is
  // set here, so the family and size still come from the parent.
  QFont no_optional_shaping;
  no_optional_shaping.setStyleStrategy(QFont::PreferNoShaping);
  setFont(no_optional_shaping);
  // Keeps the text clear of the frame's pixels, whether or not the frame is drawn.
  setTextMargins(1, 0, 1, 0);
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!setting_text_) RaiseNotify(dispatcher_, OnChange, *this);
  });
  connect(this, &QLineEdit::textEdited, this, [this] { RaiseNotify(dispatcher_, OnEdit, *this); });
}

std::string Edit::Text() const {
  return ShownText().toStdString();
}

QString Edit::ShownText() const {
  return held_text_ ? held_text_->text : text();
}

void Edit::SetText(const std::string& text) {
  QString value = QString::fromStdString(text);
  const bool changed = held_text_ ? value != held_text_->text : value != QLineEdit::text();
  // QLineEdit drops its undo history only when it is handed a text. Over a held text that history
  // could never be undone, and edits made at rest would add to it for as long as the field holds
  // texts: a field with a history hands this one to QLineEdit, and holds the next.
  const bool has_history = isUndoAvailable() || isRedoAvailable();
  if (AtRest() && CanHold(value) && !has_history) {
    if (!changed) return;
    // Placed when it is painted: a readout may change several times within one frame.
    held_text_ = HeldText{std::move(value), std::nullopt};
    RequestRepaint();
  } else {
    const bool was_held = HoldsText();
    held_text_.reset();
    SetLineEditText(value);
    // QLineEdit repaints only when its own text changed.
    if (was_held) update();
  }
  if (changed) RaiseNotify(dispatcher_, OnChange, *this);
}

void Edit::CommitText() {
  if (!held_text_) return;
  const QString text = std::move(held_text_->text);
  held_text_.reset();
  SetLineEditText(text);
  update();
}

void Edit::SetLineEditText(const QString& text) {
  setting_text_ = true;
  setText(text);
  // A text set by the program is shown from its start, not scrolled to its end.
  setCursorPosition(0);
  setting_text_ = false;
}

bool Edit::AtRest() const {
  return !hasFocus() && !hasSelectedText() && !QAccessible::isActive();
}

void Edit::RequestRepaint() {
  if (pacer_ != nullptr) {
    pacer_->Request(*this);
  } else {
    update();
  }
}

core::Colour Edit::Colour() const {
  return ToColour(palette().color(backgroundRole()));
}

void Edit::SetColour(core::Colour colour) {
  SetColour(ToQColor(colour));
}

void Edit::SetColour(const QColor& colour) {
  SetPaletteColour(*this, QPalette::Base, colour);
}

core::Colour Edit::FontColour() const {
  return PaletteColour(*this, QPalette::Text);
}

void Edit::SetFontColour(core::Colour colour) {
  SetFontColour(ToQColor(colour));
}

void Edit::SetFontColour(const QColor& colour) {
  SetPaletteColour(*this, QPalette::Text, colour);
}

core::Rect Edit::Bounds() const {
  return BoundsOf(*this);
}

void Edit::SetBounds(const core::Rect& bounds) {
  SetBoundsOf(*this, bounds);
}

void Edit::SetAccessibleName(const std::string& name) {
  setAccessibleName(QString::fromStdString(name));
}

void Edit::SetAccessibleDescription(const std::string& description) {
  setAccessibleDescription(QString::fromStdString(description));
}

void Edit::SetFlatFrame(bool on) {
  flat_frame_ = on;
  update();
}

void Edit::SetScale(double scale) {
  frame_width_ = std::max(1, toolkit::ScaledLength(1, scale));
  setTextMargins(frame_width_, 0, frame_width_, 0);
  PlaceHeldTextAgain();
  update();
}

bool Edit::InputMethodEnabled() const {
  return testAttribute(Qt::WA_InputMethodEnabled);
}

void Edit::SetInputMethodEnabled(bool on) {
  setAttribute(Qt::WA_InputMethodEnabled, on);
}

bool Edit::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::Drop:
      // QLineEdit's editing works on its own copy of the text.
      CommitText();
      break;
    default:
      break;
  }
  const bool handled = QLineEdit::event(event);
  switch (event->type()) {
    case QEvent::Resize:
    case QEvent::FontChange:
      font_.reset();
      line_heights_.clear();
      PlaceHeldTextAgain();
      break;
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
      PlaceHeldTextAgain();
      break;
    default:
      break;
  }
  return handled;
}

void Edit::paintEvent(QPaintEvent* event) {
  ++qt_paints_;
  if (held_text_) {
    QPainter painter(this);
    PaintHeldText(painter, *held_text_);
    if (flat_frame_) DrawFlatFrame(painter);
    return;
  }
  QLineEdit::paintEvent(event);
  if (!flat_frame_) return;
  QPainter painter(this);
  DrawFlatFrame(painter);
}

void Edit::DrawFlatFrame(QPainter& painter) const {
  // Four filled bands: a pen's outline takes the raster engine's much slower stroking path, and
  // the frame is drawn at every change of the text.
  const QColor ink = palette().color(QPalette::Dark);
  const int w = width();
  const int h = height();
  const int band = std::min({frame_width_, w, h});
  painter.fillRect(QRect(0, 0, w, band), ink);
  painter.fillRect(QRect(0, h - band, w, band), ink);
  painter.fillRect(QRect(0, 0, band, h), ink);
  painter.fillRect(QRect(w - band, 0, band, h), ink);
}

QColor Edit::QtColour() const {
  return palette().color(backgroundRole());
}

QColor Edit::QtFontColour() const {
  return palette().color(QPalette::Text);
}

}  // namespace qt
