#include "qt/panel_menu_host.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <utility>

namespace qt {

PanelMenuHost::PanelMenuHost(QWidget& window, QWidget& panel, StateSource state, CommandRunner run)
    : window_(window), panel_(panel), state_(std::move(state)), run_(std::move(run)) {
  // A context menu event that no control on the panel took reaches the panel, then the window.
  panel_.installEventFilter(this);
  window_.installEventFilter(this);
}

PanelMenuHost::~PanelMenuHost() {
  panel_.removeEventFilter(this);
  window_.removeEventFilter(this);
}

bool PanelMenuHost::FocusInTextField() const {
  return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
}

bool PanelMenuHost::OpenFromKey(int qt_key, bool shift_down) {
  const bool menu_key = qt_key == Qt::Key_Menu || (qt_key == Qt::Key_F10 && shift_down);
  if (!menu_key || FocusInTextField()) return false;
  QWidget* focus = QApplication::focusWidget();
  QWidget& anchor = focus != nullptr && panel_.isAncestorOf(focus) ? *focus : panel_;
  Open(anchor.mapToGlobal(QPoint(anchor.width() / 2, anchor.height() / 2)));
  return true;
}

void PanelMenuHost::Open(QPoint global) {
  if (menu_ != nullptr) menu_->close();
  // Built afresh each time, so that it shows the current state and language.
  menu_ = panel::BuildPanelMenu(state_(), [this](panel::MenuCommand command) {
    if (run_) run_(command);
  });
  menu_->popup(global);
}

QMenu* PanelMenuHost::OpenMenu() const {
  return menu_ != nullptr && menu_->isVisible() ? menu_.get() : nullptr;
}

bool PanelMenuHost::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ContextMenu) return false;
  auto* context = static_cast<QContextMenuEvent*>(event);
  if (context->reason() == QContextMenuEvent::Keyboard) {
    // The key preview has opened the menu already, or left the key to a text field.
    return true;
  }
  if (watched == &window_ && !panel_.geometry().contains(context->pos())) return false;
  Open(context->globalPos());
  return true;
}

}  // namespace qt
