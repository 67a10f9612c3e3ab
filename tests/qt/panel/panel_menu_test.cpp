/*
 * Checks the panel's menu as Qt holds it, built from a state value and a callback. One helper
 * flattens a menu into plain items without its separators, and another finds the unit submenu, so
 * that the tests can compare items by index. They cover the texts in both languages, the
 * shortcuts, how the state enables, ticks and explains items, and the command each item sends. The
 * language is set globally, so the test that changes it puts Japanese back for the texts that
 * later tests expect.
 */
#include "panel/panel_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "qt/panel_menu_host.h"
#include <vector>

#include "panel/translation.h"

namespace {

using panel::MenuCommand;

struct Item {
  QString text;
  bool enabled;
  bool checked;
  QString tooltip;
};

std::vector<Item> Items(const QMenu& menu) {
  std::vector<Item> items;
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    // An action without a tooltip of its own reports one made from its text. A tooltip equal to
    // the text is therefore stored as empty, so that tests can tell a real explanation from this
    // fallback.
    items.push_back({action->text(), action->isEnabled(), action->isChecked(),
                     action->toolTip() == action->text() ? QString() : action->toolTip()});
  }
  return items;
}

// The search goes by object name and type. The menu has to contain such a submenu, and the
// returned reference is valid only as long as that menu lives.
const QMenu& UnitMenu(const QMenu& menu) {
  return *menu.findChild<QMenu*>(QStringLiteral("UnitMenu"));
}

TEST(PanelMenuTest, ItemsInJapaneseAndEnglish) {
  struct Case {
    core::Language language;
    QStringList top;
    QStringList units;
  };
  const Case cases[] = {
      {core::Language::Japanese,
       {"単位", "ルーペ", "読み取り値をコピー", "English"},
       {"ピクセル", "ミリメートル", "インチ", "既知の長さで校正…"}},
      {core::Language::English,
       {"Units", "Loupe", "Copy readouts", "日本語"},
       {"Pixels", "Millimetres", "Inches", "Calibrate from a known length…"}},
  };
  for (const Case& c : cases) {
    // The language is given twice, globally and in the state. The last top item names the language
    // to switch to, so the Japanese menu ends with English and the English one with 日本語.
    i18n::UseLanguage(c.language);
    panel::PanelMenuState state;
    state.language = c.language;
    const auto menu = qt::BuildPanelMenu(state, [](panel::MenuCommand) {});
    QStringList top;
    for (const Item& item : Items(*menu)) top << item.text;
    QStringList units;
    for (const Item& item : Items(UnitMenu(*menu))) units << item.text;
    EXPECT_EQ(top, c.top);
    EXPECT_EQ(units, c.units);
  }
  i18n::UseLanguage(core::Language::Japanese);
}

TEST(PanelMenuTest, ShortcutsAreShownBesideTheirItems) {
  const auto menu = qt::BuildPanelMenu({}, [](panel::MenuCommand) {});
  // These are raw actions, separators included, unlike the lists from Items(). A separator placed
  // before Loupe or Copy readouts would shift the two indices below.
  const QList<QAction*> actions = menu->actions();
  EXPECT_EQ(actions[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+L")));
  EXPECT_EQ(actions[2]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
}

TEST(PanelMenuTest, ItemsFollowTheState) {
  panel::PanelMenuState state;
  state.unit = units::DistanceUnit::Calibrated;
  // The reason text doubles as the switch: when it is set, millimetres and inches are disabled and
  // show it as their tooltip, while pixels stay available.
  state.physical_units_missing = panel::NoPhysicalSizeReason();
  state.can_calibrate = false;
  state.loupe_on = true;
  state.loupe_missing.clear();
  auto menu = qt::BuildPanelMenu(state, [](panel::MenuCommand) {});
  const std::vector<Item> units = Items(UnitMenu(*menu));
  EXPECT_TRUE(units[0].enabled);
  EXPECT_FALSE(units[0].checked);
  for (int i : {1, 2}) {
    EXPECT_FALSE(units[i].enabled);
    EXPECT_EQ(units[i].tooltip.toStdString(), panel::NoPhysicalSizeReason());
    EXPECT_TRUE(units[i].tooltip.contains(QStringLiteral("既知の長さで校正")));
  }
  // Calibrate is disabled and ticked at once. The tick follows the unit in use and the enabled
  // state follows can_calibrate, so neither may be derived from the other.
  EXPECT_FALSE(units[3].enabled);
  EXPECT_TRUE(units[3].checked);
  EXPECT_FALSE(units[3].tooltip.isEmpty());
  EXPECT_TRUE(Items(*menu)[1].checked);

  // Resets every field, so nothing of the first state leaks into the second. With the default
  // values all four units have to be enabled.
  state = {};
  state.unit = units::DistanceUnit::Millimetres;
  state.loupe_missing = "no screen";
  menu = qt::BuildPanelMenu(state, [](panel::MenuCommand) {});
  const std::vector<Item> enabled_units = Items(UnitMenu(*menu));
  for (const Item& item : enabled_units) EXPECT_TRUE(item.enabled) << item.text.toStdString();
  EXPECT_TRUE(enabled_units[1].checked);
  const Item loupe = Items(*menu)[1];
  // A reason in loupe_missing disables the item and becomes its tooltip, in the same way as for
  // the physical units.
  EXPECT_FALSE(loupe.enabled);
  EXPECT_FALSE(loupe.checked);
  EXPECT_EQ(loupe.tooltip, QStringLiteral("no screen"));
}

TEST(PanelMenuTest, EachItemRunsItsCommand) {
  std::vector<panel::MenuCommand> ran;
  const auto menu = qt::BuildPanelMenu({}, [&](panel::MenuCommand command) { ran.push_back(command); });
  for (QAction* action : UnitMenu(*menu).actions()) action->trigger();
  for (QAction* action : menu->actions()) {
    // The entry that opens the unit submenu is an action too, but it stands for no command. Its
    // four items have already run in the loop above and supply the first four expected commands.
    if (!action->isSeparator() && action->menu() == nullptr) action->trigger();
  }
  const std::vector<panel::MenuCommand> expected{panel::MenuCommand::Pixels,        panel::MenuCommand::Millimetres,
                                          panel::MenuCommand::Inches,        panel::MenuCommand::Calibrate,
                                          panel::MenuCommand::ToggleLoupe,   panel::MenuCommand::CopyReadouts,
                                          panel::MenuCommand::SwitchLanguage};
  EXPECT_EQ(ran, expected);
}

}  // namespace
