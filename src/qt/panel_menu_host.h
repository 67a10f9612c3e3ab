#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "panel/panel_menu.h"

class QMenu;

namespace qt {

// The panel's context menu in the current language, its items set from `state`; choosing one
// calls `run` with its command once the menu has closed.
[[nodiscard]] std::unique_ptr<QMenu> BuildPanelMenu(const panel::PanelMenuState& state,
                                                    std::function<void(panel::MenuCommand)> run);

// Opens the panel's context menu: on a right click anywhere on the panel that a control does not
// take for a menu of its own (the text fields keep their edit menu), and on the Menu key or
// Shift+F10 while the window has the keyboard outside a text field. The menu opens without
// blocking; its command runs once it has closed.
class PanelMenuHost final : public QObject, public panel::MenuHost {
 public:
  using StateSource = std::function<panel::PanelMenuState()>;
  using CommandRunner = std::function<void(panel::MenuCommand)>;

  PanelMenuHost(QWidget& window, QWidget& panel, StateSource state, CommandRunner run);
  ~PanelMenuHost() override;

  bool OpenFromKey(toolkit::KeyCode key, bool shift_down) override;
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
