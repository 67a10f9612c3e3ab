#include "qt/overlay/key_preview.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <utility>

namespace qt {
namespace {

bool IsArrowKey(int key) {
  return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}

}  // namespace

KeyPreview::KeyPreview(QWidget& window, const KeyHandler& on_key_down, const KeyHandler& on_key_up,
                       Guard guard)
    : window_(window), on_key_down_(on_key_down), on_key_up_(on_key_up), guard_(std::move(guard)) {
  qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() {
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  if (state_ != nullptr) state_->Observe(*event);
  if (pointer_ != nullptr) pointer_->Observe(*event);
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    if (auto* widget = qobject_cast<QWidget*>(watched)) {
      Preview(*widget, *static_cast<QKeyEvent*>(event));
    }
  }
  return false;
}

void KeyPreview::Preview(QWidget& receiver, const QKeyEvent& event) {
  if (&receiver != &window_ && !window_.isAncestorOf(&receiver)) return;
  // Qt hands an ignored key event on to the parents; only the first delivery counts.
  QWidget* focus = QApplication::focusWidget();
  if (&receiver != (focus != nullptr ? focus : &window_)) return;
  const int key = event.key();
  if (event.type() == QEvent::KeyPress) {
    if (qobject_cast<QCheckBox*>(focus) != nullptr && IsArrowKey(key)) return;
    if (on_key_down_) guard_([&] { on_key_down_(key); });
  } else {
    if (event.isAutoRepeat()) return;
    if (on_key_up_) guard_([&] { on_key_up_(key); });
  }
}

}  // namespace qt
