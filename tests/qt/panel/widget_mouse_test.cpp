/*
 * Sends mouse and key events to the panel's widgets and checks which handlers run, in what order
 * relative to the widget's own change, and with which sender, button and position. The tests hang
 * lambdas on the controls that the fixture built, then press, move and release through the
 * fixture's helpers or QTest. The lambdas write into locals of the test by reference, so events
 * must not reach them after the test body has ended.
 */
#include <optional>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>

#include "core/failure.h"
#include "tests/qt/panel/panel_fixture.h"
#include "toolkit/dispatcher.h"

namespace {

using toolkit::MouseButton;

// One call of a mouse handler. Equality covers all four fields, so a comparison also catches a
// wrong sender or position.
struct MouseReport {
  std::string sender;
  toolkit::MouseButton button;
  int x;
  int y;
  friend bool operator==(const MouseReport&, const MouseReport&) = default;
  // GoogleTest finds this by argument-dependent lookup and uses it to print reports in failure
  // messages.
  friend void PrintTo(const MouseReport& r, std::ostream* os) {
    *os << r.sender << " button " << static_cast<int>(r.button) << " at " << r.x << "," << r.y;
  }
};

// The handler keeps a reference to the vector, which must therefore outlive the last event
// delivered to it.
toolkit::MouseButtonHandler Recorder(std::vector<MouseReport>& reports) {
  return [&reports](toolkit::Component& sender, toolkit::MouseButton button, int x, int y) {
    reports.push_back({sender.Name(), button, x, y});
  };
}

using WidgetMouseTest = PanelFixture;

TEST_F(WidgetMouseTest, OnlyABareBackgroundPressReachesThePanel) {
  std::vector<MouseReport> downs;
  Container().OnMouseDown = Recorder(downs);

  Click(*WidgetNamed(controls_, "Label1"), Qt::LeftButton, {4, 4});
  Click(controls_.Edit(core::Readout::Angle), Qt::LeftButton, {4, 4});
  Click(controls_.CheckBox(panel::Switch::LineAB), Qt::RightButton, {4, 4});
  Click(controls_.ColourSwatch(panel::Swatch::Line), Qt::MiddleButton, {4, 4});
  Click(controls_.FoldButton(), Qt::LeftButton, {4, 4});
  // Checked before the background clicks, because those fill the same vector.
  EXPECT_TRUE(downs.empty());

  Click(Container(), Qt::LeftButton, {150, 105});
  Click(Container(), Qt::RightButton, {3, 222});
  EXPECT_EQ(downs, (std::vector<MouseReport>{{"Panel1", toolkit::MouseButton::Left, 150, 105},
                                             {"Panel1", toolkit::MouseButton::Right, 3, 222}}));
}

// A click needs the left button and a release over the panel, while OnMouseUp hears of each
// release.
TEST_F(WidgetMouseTest, PanelClicksOnLeftReleaseOverItself) {
  qt::BevelPanel& button = controls_.FoldButton();
  int clicks = 0;
  std::vector<MouseReport> ups;
  button.OnClick = [&](toolkit::Component&) { ++clicks; };
  button.OnMouseUp = Recorder(ups);

  Click(button, Qt::LeftButton, {5, 5});
  EXPECT_EQ(clicks, 1);
  Click(button, Qt::RightButton, {5, 5});
  EXPECT_EQ(clicks, 1);
  Press(button, Qt::LeftButton, {5, 5});
  Release(button, Qt::LeftButton, {40, 5});  // released off the button
  EXPECT_EQ(clicks, 1);
  // Three releases came in: the left click, the right click and the one off the button. The last
  // is reported at x = 40 although it counted as no click. The assertion also guards the index
  // below.
  ASSERT_EQ(ups.size(), 3u);
  EXPECT_EQ(ups[2], (MouseReport{"Panel4", toolkit::MouseButton::Left, 40, 5}));
}

TEST_F(WidgetMouseTest, PanelReportsPointerMovesWhileDragged) {
  std::vector<QPoint> moves;
  Container().OnMouseMove = [&](toolkit::Component&, int x, int y) { moves.emplace_back(x, y); };
  // The press comes first because Qt keeps sending a widget the moves while a button is held on
  // it, even past its edges.
  Press(Container(), Qt::LeftButton, {150, 105});
  MoveTo(Container(), {300, 120});  // beyond its right edge, still reported to the panel
  Release(Container(), Qt::LeftButton, {300, 120});
  ASSERT_FALSE(moves.empty());
  // Just the final position is compared, so extra moves on the way there do not matter.
  EXPECT_EQ(moves.back(), QPoint(300, 120));
}

// One press at a fixed point in the box, followed by a release of the same button at release_at.
// toggles tells whether the mark must flip, and reported is the button the handler must be given.
struct BoxCase {
  const char* what;
  Qt::MouseButton button;
  QPoint release_at;  // in the box's client pixels
  bool toggles;
  toolkit::MouseButton reported;
};

TEST_F(WidgetMouseTest, CheckBoxReleaseRunsTheHandlerAfterAnyToggle) {
  const BoxCase cases[] = {
      {"left click", Qt::LeftButton, {140, 8}, true, toolkit::MouseButton::Left},
      {"right click", Qt::RightButton, {140, 8}, false, toolkit::MouseButton::Right},
      {"middle click", Qt::MiddleButton, {140, 8}, false, toolkit::MouseButton::Middle},
      {"left press released outside", Qt::LeftButton, {140, 30}, false, toolkit::MouseButton::Left},
  };
  // Well right of the caption, where the box still takes the click.
  qt::CheckBox& box = controls_.CheckBox(panel::Switch::Centroid);
  std::vector<MouseReport> ups;
  std::optional<bool> mark_seen;
  box.OnMouseUp = [&](toolkit::Component& sender, toolkit::MouseButton button, int x, int y) {
    ups.push_back({sender.Name(), button, x, y});
    // Reads the mark while the handler runs, which shows that a toggle has already happened by
    // then. The reference cast throws if the sender is not a check box.
    mark_seen = dynamic_cast<qt::CheckBox&>(sender).Checked();
  };
  std::vector<MouseReport> panel_downs;
  Container().OnMouseDown = Recorder(panel_downs);

  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.what);
    ups.clear();
    // The mark carries over from case to case, so the expectation is relative: the left click
    // flips it, and the three cases after it must leave it flipped.
    const bool before = box.Checked();
    Press(box, c.button, {140, 8});
    Release(box, c.button, c.release_at);
    const bool expected = c.toggles ? !before : before;
    EXPECT_EQ(box.Checked(), expected);
    // ups is emptied for each case, so exactly one entry proves that the handler ran for this
    // release, also for the one outside the box at y = 30.
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0], (MouseReport{"CheckBox4", c.reported, c.release_at.x(), c.release_at.y()}));
    EXPECT_EQ(mark_seen, expected);
  }
  EXPECT_TRUE(panel_downs.empty());
}

TEST_F(WidgetMouseTest, CheckBoxKeysToggleWithoutHandlerAndMoveTheFocus) {
  qt::CheckBox& box = controls_.CheckBox(panel::Switch::StayOnTop);
  int handler_runs = 0;
  box.OnMouseUp = [&](toolkit::Component&, toolkit::MouseButton, int, int) { ++handler_runs; };
  form_->activateWindow();
  // focusWidget() gives a widget only while its window is active, so the key checks would mean
  // nothing without this wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  box.setFocus();

  QTest::keyClick(&box, Qt::Key_Space);
  // One Space must leave the box unchecked, so the test relies on it starting checked.
  EXPECT_FALSE(box.Checked());
  EXPECT_EQ(handler_runs, 0);

  QTest::keyClick(&box, Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), &controls_.CheckBox(panel::Switch::LineAB));
  // Right moved the focus on to the next box, so this key goes to the widget that now has it. Up
  // leads back, and Left from there reaches the edit before the box.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), &box);
  QTest::keyClick(&box, Qt::Key_Left);
  EXPECT_EQ(QApplication::focusWidget(), &controls_.Edit(core::Readout::DistanceAB));
}

TEST_F(WidgetMouseTest, EditReportsEveryChangeOfItsText) {
  qt::Edit& edit = controls_.Edit({core::MarkerId::A, core::Axis::X});
  std::vector<std::string> seen;
  edit.OnChange = [&](toolkit::Component& sender) {
    seen.push_back(dynamic_cast<qt::Edit&>(sender).Text());
  };
  edit.SetText("12");
  edit.SetText("12");  // unchanged: no change to report
  edit.setFocus();
  // End puts the cursor behind the text, so "3" is appended and Backspace takes it away again:
  // "12", "123", "12".
  QTest::keyClick(&edit, Qt::Key_End);
  QTest::keyClicks(&edit, "3");
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(seen, (std::vector<std::string>{"12", "123", "12"}));
}

TEST_F(WidgetMouseTest, AFailingHandlerIsReportedAndEndsOnlyThatHandler) {
  std::vector<std::string> reported;
  dispatcher_.SetReporter([&](const std::string& message) { reported.push_back(message); });
  qt::ColourSwatch& shape = controls_.ColourSwatch(panel::Swatch::Axis);
  shape.OnMouseUp = [](toolkit::Component&, toolkit::MouseButton, int, int) {
    throw core::Failure::Assertion("Unit1", 132);
  };
  // The second click shows that the handler is still attached and events still arrive after the
  // first exception, hence two equal messages.
  Click(shape, Qt::LeftButton, {2, 2});
  Click(shape, Qt::LeftButton, {2, 2});
  // The reporter refers to the local vector, while the dispatcher belongs to the fixture and
  // outlives it, so the reporter is taken off first.
  dispatcher_.SetReporter({});
  EXPECT_EQ(reported, (std::vector<std::string>(2, "アサートの? (Unit1, 132 行)")));
}

}  // namespace
