#include "panel/panel_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <utility>

namespace panel {
namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("PanelMenu", text);
}

}  // namespace

QString NoPhysicalSizeReason() {
  return Tr(QT_TRANSLATE_NOOP("PanelMenu",
                              "モニターが実際の大きさを報告しないため使えません。"
                              "「既知の長さで校正」を使ってください"));
}

std::unique_ptr<QMenu> BuildPanelMenu(const PanelMenuState& state,
                                      std::function<void(MenuCommand)> run) {
  auto menu = std::make_unique<QMenu>();
  menu->setObjectName(QStringLiteral("PanelMenu"));
  menu->setToolTipsVisible(true);
  auto add = [&](QMenu& to, const char* text, MenuCommand command) {
    QAction* action = to.addAction(Tr(text));
    QObject::connect(action, &QAction::triggered, menu.get(), [run, command] { run(command); });
    return action;
  };

  QMenu* units = menu->addMenu(Tr(QT_TRANSLATE_NOOP("PanelMenu", "単位")));
  units->setObjectName(QStringLiteral("UnitMenu"));
  units->setToolTipsVisible(true);
  auto* group = new QActionGroup(units);
  const struct {
    const char* text;
    MenuCommand command;
    DistanceUnit unit;
  } choices[] = {
      {QT_TRANSLATE_NOOP("PanelMenu", "ピクセル"), MenuCommand::Pixels, DistanceUnit::Pixels},
      {QT_TRANSLATE_NOOP("PanelMenu", "ミリメートル"), MenuCommand::Millimetres,
       DistanceUnit::Millimetres},
      {QT_TRANSLATE_NOOP("PanelMenu", "インチ"), MenuCommand::Inches, DistanceUnit::Inches},
  };
  for (const auto& choice : choices) {
    QAction* action = add(*units, choice.text, choice.command);
    action->setCheckable(true);
    action->setChecked(state.unit == choice.unit);
    action->setActionGroup(group);
    if (choice.unit != DistanceUnit::Pixels && !state.physical_units_missing.isEmpty()) {
      action->setEnabled(false);
      action->setToolTip(state.physical_units_missing);
    }
  }
  QAction* calibrate =
      add(*units, QT_TRANSLATE_NOOP("PanelMenu", "既知の長さで校正…"), MenuCommand::Calibrate);
  calibrate->setCheckable(true);
  calibrate->setChecked(state.unit == DistanceUnit::Calibrated);
  calibrate->setActionGroup(group);
  if (!state.can_calibrate) {
    calibrate->setEnabled(false);
    calibrate->setToolTip(
        Tr(QT_TRANSLATE_NOOP("PanelMenu", "点Oと点Aが重なっているため校正できません")));
  }

  QAction* loupe = add(*menu, QT_TRANSLATE_NOOP("PanelMenu", "ルーペ"), MenuCommand::ToggleLoupe);
  loupe->setCheckable(true);
  loupe->setChecked(state.loupe_on);
  loupe->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
  loupe->setShortcutContext(Qt::WidgetShortcut);
  if (!state.loupe_missing.isEmpty()) {
    loupe->setEnabled(false);
    loupe->setToolTip(state.loupe_missing);
  }

  QAction* copy =
      add(*menu, QT_TRANSLATE_NOOP("PanelMenu", "読み取り値をコピー"), MenuCommand::CopyReadouts);
  copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  copy->setShortcutContext(Qt::WidgetShortcut);

  menu->addSeparator();
  // Named in the language it switches to, so that it can be found without reading the other.
  QAction* language = menu->addAction(
      state.language == Language::Japanese ? QStringLiteral("English") : QStringLiteral("日本語"));
  QObject::connect(language, &QAction::triggered, menu.get(),
                   [run] { run(MenuCommand::SwitchLanguage); });
  return menu;
}

}  // namespace panel
