#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "panel/panel_menu.h"

class QMenu;

namespace qt {

// Opens the panel's context menu: on a right click anywhere on the panel that a control does not
// take for a menu of its own (the text fields keep their edit menu), and on the Menu key or
// Shift+F10 while the window has the keyboard outside a text field. The menu opens without
// blocking; its command runs once it has closed.
class PanelMenuHost final : public QObject {
 public:
  using StateSource = std::function<panel::PanelMenuState()>;
  using CommandRunner = std::function<void(panel::MenuCommand)>;

  PanelMenuHost(QWidget& window, QWidget& panel, StateSource state, CommandRunner run);
  ~PanelMenuHost() override;

  // For the window's key preview: opens the menu for the Menu key or Shift+F10 and says whether
  // it did.
  bool OpenFromKey(int qt_key, bool shift_down);
  // Opens the menu with its top-left corner at `global` (logical pixels).
  void Open(QPoint global);
  // The menu while it is open; nullptr otherwise.
  [[nodiscard]] QMenu* OpenMenu() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  [[nodiscard]] bool FocusInTextField() const;

  QWidget& window_;
  QWidget& panel_;
  StateSource state_;
  CommandRunner run_;
  std::unique_ptr<QMenu> menu_;
};

}  // namespace qt
