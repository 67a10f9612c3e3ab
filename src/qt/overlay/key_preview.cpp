/*
 * Listens to the whole application's events and turns the key presses and releases of one window
 * into handler calls with toolkit key codes. eventFilter updates the attached state objects, then
 * passes key events to Preview, which picks the delivery that counts. No event is consumed, so the
 * focused widget still gets its keys.
 */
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

toolkit::KeyCode KeyCodeOf(int qt_key) {
  switch (qt_key) {
    case Qt::Key_Left:
      return toolkit::KeyCode::Left;
    case Qt::Key_Up:
      return toolkit::KeyCode::Up;
    case Qt::Key_Right:
      return toolkit::KeyCode::Right;
    case Qt::Key_Down:
      return toolkit::KeyCode::Down;
    case Qt::Key_C:
      return toolkit::KeyCode::C;
    case Qt::Key_L:
      return toolkit::KeyCode::L;
    case Qt::Key_S:
      return toolkit::KeyCode::S;
    case Qt::Key_Menu:
      return toolkit::KeyCode::Menu;
    case Qt::Key_F10:
      return toolkit::KeyCode::F10;
    default:
      return toolkit::KeyCode::Other;
  }
}

// Only references to the two handlers are kept, so both must outlive this object; a temporary
// passed here would dangle.
KeyPreview::KeyPreview(QWidget& window, const KeyHandler& on_key_down, const KeyHandler& on_key_up,
                       Guard guard)
    : window_(window), on_key_down_(on_key_down), on_key_up_(on_key_up), guard_(std::move(guard)) {
  qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() {
  // qApp is null once the application object is gone.
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  if (state_ != nullptr) state_->Observe(*event);
  if (pointer_ != nullptr) pointer_->Observe(*event);
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    // Qt delivers a key event to the QWindow before the widget; the cast drops that delivery.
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
  // With a focused child, its own delivery passes and the one handed on to the window is dropped;
  // with no focus widget, the window's own delivery counts.
  if (&receiver != (focus != nullptr ? focus : &window_)) return;
  const int key = event.key();
  if (event.type() == QEvent::KeyPress) {
    if (qobject_cast<QCheckBox*>(focus) != nullptr && IsArrowKey(key)) return;
    if (on_key_down_) guard_([&] { on_key_down_(KeyCodeOf(key)); });
  } else {
    if (event.isAutoRepeat()) return;
    if (on_key_up_) guard_([&] { on_key_up_(KeyCodeOf(key)); });
  }
}

}  // namespace qt
