/*
 * Checks what the panel's controls tell assistive technology through Qt's accessibility
 * interfaces: names, descriptions, roles, states and the press action. The built panel is walked
 * control by control and held against the design rows, and a number of names and roles are also
 * written out here, so that a wrong design row shows up too. A press takes effect when events are
 * next processed, so the tests that press a control run the event queue before they look at the
 * outcome.
 */
#include "panel/accessible_names.h"

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>

#include "core/failure.h"
#include "panel/panel_commands.h"
#include "panel/panel_design.h"
#include "tests/qt/panel/panel_fixture.h"
#include "toolkit/dispatcher.h"
#include "qt/widgets/label.h"

namespace {

using AccessibleNamesTest = PanelFixture;

// The interface belongs to Qt's own cache, so callers must not delete it.
QAccessibleInterface* InterfaceOf(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget);
}

// The text a control shows on screen, whatever its kind.
std::string ShownText(const toolkit::Component& control) {
  // The kinds are tried in turn. A control of none of them yields an empty text, so its design row
  // must have an empty text as well.
  if (auto* label = dynamic_cast<const qt::Label*>(&control)) return label->Caption();
  if (auto* edit = dynamic_cast<const qt::Edit*>(&control)) return edit->Text();
  if (auto* box = dynamic_cast<const qt::CheckBox*>(&control)) return box->Caption();
  if (auto* panel = dynamic_cast<const qt::BevelPanel*>(&control)) return panel->Caption();
  return "";
}

TEST_F(AccessibleNamesTest, EveryControlHasItsOwnNonEmptyNameAndShowsItsDesignedText) {
  // Gathers the names over the whole loop, so that a repeat is found wherever the two controls
  // stand.
  std::set<QString> names;
  for (const panel::PanelControl& control : controls_.All()) {
    const std::string& component = control.control->Name();
    // Read through the interface, as a screen reader does, and then compared with the widget's
    // property: the interface must pass the name on unchanged.
    const QString name = InterfaceOf((&qt::WidgetOf(*control.control)))->text(QAccessible::Name);
    // Trimmed, so that a name made of blanks counts as empty.
    EXPECT_FALSE(name.trimmed().isEmpty()) << component;
    EXPECT_EQ(name, (&qt::WidgetOf(*control.control))->accessibleName()) << component;
    // insert() reports false for a name already in the set, so the second control of a pair fails
    // and is the one named in the message.
    EXPECT_TRUE(names.insert(name).second) << component << " repeats " << name.toStdString();

    const panel::ControlDesign& design = *control.design;
    EXPECT_EQ(ShownText(*control.control), design.text) << design.name;
    // A caption says it all: a label or check box is called what it shows.
    if (design.kind == toolkit::ComponentKind::Label ||
        design.kind == toolkit::ComponentKind::CheckBox) {
      EXPECT_EQ((&qt::WidgetOf(*control.control))->accessibleName().toStdString(), design.text);
    }
  }
}

TEST_F(AccessibleNamesTest, EveryControlSaysWhatItsDesignRowSays) {
  // The container itself and its children. Without this count, a control missing from the view
  // would just be skipped by the loop and go unnoticed.
  ASSERT_EQ(controls_.All().size(), 1 + panel::ContainerChildren().size());
  for (const panel::PanelControl& control : controls_.All()) {
    const panel::AccessibleText& text = control.design->accessible;
    EXPECT_EQ((&qt::WidgetOf(*control.control))->accessibleName().toStdString(), text.name) << control.design->name;
    EXPECT_EQ((&qt::WidgetOf(*control.control))->accessibleDescription().toStdString(), text.description)
        << control.design->name;
  }
}

TEST_F(AccessibleNamesTest, NamesSayWhatEachFieldHolds) {
  using core::Axis;
  using core::MarkerId;
  using core::Readout;
  // The names are spelled out instead of taken from the design rows, because a comparison with the
  // row cannot tell that the row itself is wrong.
  const struct {
    QWidget* control;
    const char* name;
  } kCases[] = {
      {&controls_.Container(), "Vantor パネル"},
      {&controls_.Edit(core::Readout::WholeAngle), "角度（整数、度）"},
      {&controls_.Edit(core::Readout::Angle), "角度（度）"},
      {&controls_.Edit(core::Readout::WholeComplement), "360-角度（整数、度）"},
      {&controls_.Edit({core::MarkerId::O, core::Axis::X}), "座標O x"},
      {&controls_.Edit({core::MarkerId::B, core::Axis::Y}), "座標B y"},
      {&controls_.Edit(core::Readout::WholeDistanceOA), "距離OA（整数、ピクセル）"},
      {&controls_.Edit(core::Readout::DistanceOA), "距離OA（ピクセル）"},
      {&controls_.Edit(core::Readout::CentroidX), "重心座標x"},
      {&controls_.Edit(core::Readout::OrthocentreX), "垂心座標x"},
      {&controls_.Edit(core::Readout::OrthocentreY), "垂心座標y"},
      {&controls_.Edit(core::Readout::ExcentreCX), "傍心座標Cx"},
      {&controls_.ColourSwatch(panel::Swatch::Line), "線の色の見本"},
      {WidgetNamed(controls_, "Label8"), "線の色"},
      {&controls_.CheckBox(panel::Switch::LineAB), "AB線を表示"},
      {&controls_.CloseButton(), "閉じる"},
      {&controls_.HelpButton(), "ヘルプ"},
      {&controls_.FoldButton(), "折りたたみ"},
  };
  for (const auto& c : kCases) {
    // The names are UTF-8 and must be decoded as such. The message finds the component name by
    // casting across from the widget to the toolkit side of the same object.
    EXPECT_EQ(c.control->accessibleName(), QString::fromUtf8(c.name))
        << dynamic_cast<toolkit::Component&>(*c.control).Name();
  }
  // Only its presence matters here; the wording is compared with the design row in the test above.
  EXPECT_FALSE(controls_.Edit({core::MarkerId::A, core::Axis::X}).accessibleDescription().isEmpty());
}

// Swatches count as buttons, because they are there to be pressed, and the container is a pane. Qt
// reports a generic client role for a plain widget that has no interface of its own.
TEST_F(AccessibleNamesTest, PlainWidgetsAnnounceTheirRole) {
  const struct {
    QWidget* control;
    QAccessible::Role role;
  } kCases[] = {
      {&controls_.Container(), QAccessible::Pane},
      {&controls_.CloseButton(), QAccessible::Button},
      {&controls_.HelpButton(), QAccessible::Button},
      {&controls_.FoldButton(), QAccessible::Button},
      {&controls_.ColourSwatch(panel::Swatch::Line), QAccessible::Button},
      {&controls_.ColourSwatch(panel::Swatch::Cross), QAccessible::Button},
      {&controls_.ColourSwatch(panel::Swatch::Axis), QAccessible::Button},
      {&controls_.Edit(core::Readout::Angle), QAccessible::EditableText},
      {WidgetNamed(controls_, "Label1"), QAccessible::StaticText},
      {&controls_.CheckBox(panel::Switch::StayOnTop), QAccessible::CheckBox},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(InterfaceOf(c.control)->role(), c.role)
        << dynamic_cast<toolkit::Component&>(*c.control).Name();
  }
}

// The three buttons run their command from OnClick, the swatch from OnMouseUp. The same accessible
// press has to reach both kinds of handler.
TEST_F(AccessibleNamesTest, PressRunsTheClickCommandAfterTheCurrentEvent) {
  std::vector<std::string> clicked;
  const auto record = [&clicked](toolkit::Component& sender) { clicked.push_back(sender.Name()); };
  for (qt::BevelPanel* button :
       {&controls_.CloseButton(), &controls_.HelpButton(), &controls_.FoldButton()}) {
    button->OnClick = record;
  }
  // The handler records which button it was told of: an accessible press must arrive as a release
  // of the left button, giving "Shape3 left".
  controls_.ColourSwatch(panel::Swatch::Axis).OnMouseUp = [&clicked](toolkit::Component& sender,
                                                                     toolkit::MouseButton button,
                                                                     int, int) {
    clicked.push_back(sender.Name() + (button == toolkit::MouseButton::Left ? " left" : " other"));
  };

  for (QWidget* control : std::initializer_list<QWidget*>{
           &controls_.CloseButton(), &controls_.HelpButton(), &controls_.FoldButton(),
           &controls_.ColourSwatch(panel::Swatch::Axis)}) {
    QAccessibleActionInterface* actions = InterfaceOf(control)->actionInterface();
    ASSERT_NE(actions, nullptr) << dynamic_cast<toolkit::Component&>(*control).Name();
    // The press has to be listed as well as work, since assistive technology learns from this list
    // what it can do with a control.
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
  }
  // A command may open a modal dialog, so none runs inside the request itself.
  EXPECT_TRUE(clicked.empty());
  // One run of the queue delivers all four presses, in the order in which they were requested.
  QCoreApplication::processEvents();
  EXPECT_EQ(clicked, (std::vector<std::string>{"Panel2", "Panel3", "Panel4", "Shape3 left"}));
}

// Qt does not support exceptions that pass through its event loop, so a failure in a delayed
// command must be caught before it gets there and handed to the dispatcher's reporter.
TEST_F(AccessibleNamesTest, AFailureInAPressedCommandIsReportedNotThrown) {
  std::vector<std::string> reported;
  dispatcher_.SetReporter([&reported](const std::string& message) { reported.push_back(message); });
  controls_.HelpButton().OnClick = [](toolkit::Component&) {
    throw core::Failure::DivisionByZero();
  };

  InterfaceOf(&controls_.HelpButton())
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  QCoreApplication::processEvents();
  // The reporter refers to a local vector while the dispatcher belongs to the fixture, so it is
  // taken away before the vector goes.
  dispatcher_.SetReporter({});
  // Exactly one report, carrying the failure's own message.
  EXPECT_EQ(reported, (std::vector<std::string>{core::Failure::DivisionByZero().message()}));
}

TEST_F(AccessibleNamesTest, FoldButtonReportsWhetherTheLowerPartIsShown) {
  // Asks again at each call, because a state is a value and one fetched before the fold would not
  // change with it.
  const auto state = [this] { return InterfaceOf(&controls_.FoldButton())->state(); };
  EXPECT_TRUE(state().expandable);
  // The panel starts folded. Collapsed and expanded are separate flags, so both are checked before
  // and after: a toggle has to set one and clear the other.
  EXPECT_TRUE(state().collapsed);
  EXPECT_FALSE(state().expanded);

  panel::ToggleFold(Container(), controls_.FoldButton());
  EXPECT_TRUE(state().expanded);
  EXPECT_FALSE(state().collapsed);
}

}  // namespace
