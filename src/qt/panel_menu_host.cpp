#include "qt/panel_menu_host.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <utility>

namespace qt {
namespace {

// Adds the items to `menu`; choosing one calls `run` with its command once the menu has closed.
void AddItems(QMenu& menu, const std::vector<panel::MenuItem>& items,
              const std::function<void(panel::MenuCommand)>& run) {
  menu.setToolTipsVisible(true);
  QActionGroup* group = nullptr;
  for (const panel::MenuItem& item : items) {
    switch (item.kind) {
      case panel::MenuItem::Kind::Separator:
        menu.addSeparator();
        continue;
      case panel::MenuItem::Kind::Submenu: {
        QMenu* submenu = menu.addMenu(QString::fromStdString(item.text));
        submenu->setObjectName(QString::fromStdString(item.name));
        AddItems(*submenu, item.items, run);
        continue;
      }
      case panel::MenuItem::Kind::Command:
        break;
    }
    QAction* action = menu.addAction(QString::fromStdString(item.text));
    const panel::MenuCommand command = item.command;
    QObject::connect(action, &QAction::triggered, &menu, [run, command] { run(command); });
    action->setCheckable(item.checkable);
    action->setChecked(item.checked);
    if (item.exclusive) {
      if (group == nullptr) group = new QActionGroup(&menu);
      action->setActionGroup(group);
    }
    if (!item.enabled) action->setEnabled(false);
    if (!item.tool_tip.empty()) action->setToolTip(QString::fromStdString(item.tool_tip));
    if (item.shortcut == toolkit::KeyCode::L) {
      action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    } else if (item.shortcut == toolkit::KeyCode::C) {
      action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    } else if (item.shortcut == toolkit::KeyCode::S) {
      action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    }
    // The window's key preview runs the shortcuts; the menu only shows them.
    action->setShortcutContext(Qt::WidgetShortcut);
  }
}

}  // namespace

std::unique_ptr<QMenu> BuildPanelMenu(const panel::PanelMenuState& state,
                                      std::function<void(panel::MenuCommand)> run) {
  auto menu = std::make_unique<QMenu>();
  menu->setObjectName(QStringLiteral("PanelMenu"));
  AddItems(*menu, panel::PanelMenuItems(state), run);
  return menu;
}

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

bool PanelMenuHost::OpenFromKey(toolkit::KeyCode key, bool shift_down) {
  const bool menu_key =
      key == toolkit::KeyCode::Menu || (key == toolkit::KeyCode::F10 && shift_down);
  if (!menu_key || FocusInTextField()) return false;
  QWidget* focus = QApplication::focusWidget();
  QWidget& anchor = focus != nullptr && panel_.isAncestorOf(focus) ? *focus : panel_;
  Open(anchor.mapToGlobal(QPoint(anchor.width() / 2, anchor.height() / 2)));
  return true;
}

void PanelMenuHost::Open(QPoint global) {
  if (menu_ != nullptr) menu_->close();
  // Built afresh each time, so that it shows the current state and language.
  menu_ = BuildPanelMenu(state_(), [this](panel::MenuCommand command) {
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
