/*
 * Checks what the panel's controls tell assistive technology: name, role, state and the press
 * action. The tests read these through Qt's accessibility interfaces and compare them with the
 * design tables, the AccessibleTexts table or literal values. Press actions are queued, so the
 * tests that use them have to process events before they look at the results.
 */
#include "panel/accessible_names.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>

#include "core/failure.h"
#include "panel/panel_commands.h"
#include "panel/panel_design.h"
#include "tests/panel/panel_fixture.h"
#include "toolkit/dispatcher.h"

namespace {

using AccessibleNamesTest = PanelFixture;

// Qt keeps ownership of the returned interface, so callers must not delete it. The result can be
// null when no interface exists for the widget.
QAccessibleInterface* InterfaceOf(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget);
}

// The text a control shows on screen, whatever its kind.
std::string ShownText(const panel::PanelControls& controls, const panel::ControlDesign& design) {
  switch (design.kind) {
    case toolkit::ComponentKind::Label:
      return controls.Label(design.name).Caption();
    case toolkit::ComponentKind::Edit:
      return controls.Edit(design.name).Text();
    case toolkit::ComponentKind::CheckBox:
      return controls.CheckBox(design.name).Caption();
    case toolkit::ComponentKind::Panel:
      return controls.Panel(design.name).Caption();
    // Other kinds, such as shapes, count as showing no text, so their designed text has to be
    // empty as well.
    default:
      return "";
  }
}

TEST_F(AccessibleNamesTest, EveryControlHasItsOwnNonEmptyNameAndShowsItsDesignedText) {
  // Collects the names seen so far; insert reports false in its second member when a name is
  // already there, which exposes two controls with the same name.
  std::set<QString> names;
  for (const toolkit::Component* component : controls_.All()) {
    QWidget* widget = controls_.Widget(component->Name());
    const QString name = InterfaceOf(widget)->text(QAccessible::Name);
    EXPECT_FALSE(name.trimmed().isEmpty()) << component->Name();
    // The interface may fall back to other text when a widget has no accessible name of its own.
    // Comparing with the property shows that the name was really set.
    EXPECT_EQ(name, widget->accessibleName()) << component->Name();
    EXPECT_TRUE(names.insert(name).second)
        << component->Name() << " repeats " << name.toStdString();
  }

  // Panel1 has a design of its own apart from its children's, so it is put in front to be checked
  // along with them.
  std::vector<panel::ControlDesign> designs{panel::Panel1Design()};
  designs.insert(designs.end(), panel::Panel1Children().begin(), panel::Panel1Children().end());
  for (const panel::ControlDesign& design : designs) {
    EXPECT_EQ(ShownText(controls_, design), design.text) << design.name;
    // A caption says it all: a label or check box is called what it shows.
    if (design.kind == toolkit::ComponentKind::Label ||
        design.kind == toolkit::ComponentKind::CheckBox) {
      EXPECT_EQ(controls_.Widget(design.name)->accessibleName().toStdString(), design.text);
    }
  }
}

TEST_F(AccessibleNamesTest, TableNamesOnlyControlsThatExist) {
  for (const panel::AccessibleText& text : panel::AccessibleTexts()) {
    EXPECT_NE(controls_.Widget(text.control), nullptr) << text.control;
  }
  // The loop shows that no entry lacks a control. With equal counts, and no control listed twice,
  // it follows that no control lacks an entry.
  EXPECT_EQ(panel::AccessibleTexts().size(), controls_.All().size());
}

// Spot checks against literal names, so a wrong entry in the table cannot pass merely by agreeing
// with itself.
TEST_F(AccessibleNamesTest, NamesSayWhatEachFieldHolds) {
  const struct {
    const char* control;
    const char* name;
  } kCases[] = {
      {"Panel1", "Vantor パネル"},
      {"Edit3", "角度（整数、度）"},
      {"Edit1", "角度（度）"},
      {"Edit9", "360-角度（整数、度）"},
      {"zah0x", "座標O x"},
      {"zah2y", "座標B y"},
      {"Edit4", "距離OA（整数、ピクセル）"},
      {"Edit5", "距離OA（ピクセル）"},
      {"Edit13", "重心座標x"},
      {"Edit18", "垂心座標x"},
      {"Edit17", "垂心座標y"},
      {"Edit23", "傍心座標Cx"},
      {"Shape1", "線の色の見本"},
      {"Label8", "線の色"},
      {"CheckBox2", "AB線を表示"},
      {"Panel2", "閉じる"},
      {"Panel3", "ヘルプ"},
      {"Panel4", "折りたたみ"},
  };
  for (const auto& c : kCases) {
    // The expected names are UTF-8 bytes and have to be decoded before they can be compared with a
    // QString.
    EXPECT_EQ(controls_.Widget(c.control)->accessibleName(), QString::fromUtf8(c.name))
        << c.control;
  }
  EXPECT_FALSE(controls_.Widget("zah1x")->accessibleDescription().isEmpty());
}

// The small panels and the colour shapes act as buttons, so they must announce the Button role,
// while Panel1 remains a plain Pane.
TEST_F(AccessibleNamesTest, PlainWidgetsAnnounceTheirRole) {
  const struct {
    const char* control;
    QAccessible::Role role;
  } kCases[] = {
      {"Panel1", QAccessible::Pane},       {"Panel2", QAccessible::Button},
      {"Panel3", QAccessible::Button},     {"Panel4", QAccessible::Button},
      {"Shape1", QAccessible::Button},     {"Shape2", QAccessible::Button},
      {"Shape3", QAccessible::Button},     {"Edit1", QAccessible::EditableText},
      {"Label1", QAccessible::StaticText}, {"CheckBox1", QAccessible::CheckBox},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(InterfaceOf(controls_.Widget(c.control))->role(), c.role) << c.control;
  }
}

TEST_F(AccessibleNamesTest, PressRunsTheClickCommandAfterTheCurrentEvent) {
  std::vector<std::string> clicked;
  const auto record = [&clicked](toolkit::Component& sender) { clicked.push_back(sender.Name()); };
  for (const char* name : {"Panel2", "Panel3", "Panel4"}) controls_.Panel(name).OnClick = record;
  // A shape has its command on OnMouseUp instead of OnClick. The press action must therefore
  // arrive as a release of the left button, which the recorded suffix shows.
  controls_.Shape("Shape3").OnMouseUp = [&clicked](toolkit::Component& sender,
                                                   toolkit::MouseButton button, int, int) {
    clicked.push_back(sender.Name() + (button == toolkit::MouseButton::Left ? " left" : " other"));
  };

  for (const char* name : {"Panel2", "Panel3", "Panel4", "Shape3"}) {
    QAccessibleActionInterface* actions = InterfaceOf(controls_.Widget(name))->actionInterface();
    ASSERT_NE(actions, nullptr) << name;
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
  }
  // A command may open a modal dialog, so none runs inside the request itself.
  EXPECT_TRUE(clicked.empty());
  // Delivers the queued presses. They run in the order in which they were requested, so the log
  // can be compared as a sequence.
  QCoreApplication::processEvents();
  EXPECT_EQ(clicked, (std::vector<std::string>{"Panel2", "Panel3", "Panel4", "Shape3 left"}));
}

TEST_F(AccessibleNamesTest, AFailureInAPressedCommandIsReportedNotThrown) {
  std::vector<std::string> reported;
  // The reporter is shared beyond this test and captures a local vector by reference, so it is
  // cleared again below before that vector goes out of scope.
  toolkit::SetFailureReporter(
      [&reported](const core::Failure& failure) { reported.push_back(failure.message()); });
  controls_.Panel3().OnClick = [](toolkit::Component&) { throw core::Failure::DivisionByZero(); };

  InterfaceOf(&controls_.Panel3())
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  // The command throws in here, inside event processing. The failure has to reach the reporter,
  // since an exception must not escape through Qt's event loop.
  QCoreApplication::processEvents();
  toolkit::SetFailureReporter({});
  EXPECT_EQ(reported, (std::vector<std::string>{core::Failure::DivisionByZero().message()}));
}

TEST_F(AccessibleNamesTest, FoldButtonReportsWhetherTheLowerPartIsShown) {
  // Asks for the state anew at each call, because a state object is a snapshot and would not
  // follow the fold.
  const auto state = [this] { return InterfaceOf(&controls_.Panel4())->state(); };
  EXPECT_TRUE(state().expandable);
  EXPECT_TRUE(state().collapsed);
  EXPECT_FALSE(state().expanded);

  panel::ToggleFold(Panel1(), controls_.Panel4());
  EXPECT_TRUE(state().expanded);
  EXPECT_FALSE(state().collapsed);
}

}  // namespace
