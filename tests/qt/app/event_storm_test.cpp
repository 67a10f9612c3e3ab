// A long seeded storm of presses, moves, releases, keys, typed coordinates, folds and switches on
// the offscreen window, with extreme coordinates among them. After every event: no failure was
// reported, every marker's centre is representable, and during a marker drag the coordinate
// readouts match the markers. The pointer acts as a real one under the window system's implicit
// grab: from a press on the window until every button is up, the window gets every pointer event,
// so no click lands on the panel meanwhile, and only a held button is released. Over hundreds of
// thousands of events the process's peak resident memory stays where it settled.
#include <sys/resource.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/geometry.h"
#include "core/measures.h"
#include "tests/qt/app/form_fixture.h"

namespace app_test {
namespace {

class EventStormTest : public MainWindowTest {
 protected:
  std::mt19937 random_{20261215};
  // The buttons pressed on the window and not yet released.
  Qt::MouseButtons held_;

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  QPoint RandomPoint() {
    switch (Pick(4)) {
      case 0: {  // on a marker's centre, where its cross catches the pointer
        const toolkit::PaintBox* markers[] = {&Form().MarkerO(), &Form().MarkerA(),
                                              &Form().MarkerB()};
        const toolkit::PaintBox& m = *markers[Pick(3)];
        constexpr std::int64_t kHalf = core::kMarkerSide / 2;
        return {static_cast<int>(std::clamp<std::int64_t>(m.Left + kHalf, -1000000, 1000000)),
                static_cast<int>(std::clamp<std::int64_t>(m.Top + kHalf, -1000000, 1000000))};
      }
      case 1:  // far outside the window
        return {std::uniform_int_distribution<int>(-1000000, 1000000)(random_),
                std::uniform_int_distribution<int>(-1000000, 1000000)(random_)};
      default:
        return {Pick(800), Pick(600)};
    }
  }

  std::string RandomCoordinateText() {
    static const char* const kTexts[] = {
        "",   "-2147483648", "2147483647",  "$FFFFFFFF", "12.5",       "0",
        "-7", "2147483640",  "-2147483641", " 300",      "0x7FFFFFFF", "abc"};
    if (Pick(3) == 0) {
      return std::to_string(
          std::uniform_int_distribution<std::int64_t>(-3000000000LL, 3000000000LL)(random_));
    }
    return kTexts[Pick(static_cast<int>(std::size(kTexts)))];
  }

  Qt::MouseButton RandomButton() {
    static const Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                               Qt::MiddleButton};
    return kButtons[Pick(4)];
  }

  QWidget* KeyTarget() {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus : &Window();
  }

  void RandomKey() {
    static const std::pair<platform::Key, Qt::Key> kKeys[] = {
        {platform::Key::Left, Qt::Key_Left},   {platform::Key::Up, Qt::Key_Up},
        {platform::Key::Right, Qt::Key_Right}, {platform::Key::Down, Qt::Key_Down},
        {platform::Key::Shift, Qt::Key_Shift}, {platform::Key::Control, Qt::Key_Control}};
    const auto& [key, qt_key] = kKeys[Pick(6)];
    if (!keyboard_.IsDown(key)) {
      keyboard_.Press(key);
      QTest::keyPress(KeyTarget(), qt_key);
    } else {
      keyboard_.Release(key);
      QTest::keyRelease(KeyTarget(), qt_key);
    }
  }

  // A press of a button that is up; a held one is released instead, ending its click.
  void PressOrRelease() {
    const Qt::MouseButton button = RandomButton();
    if (held_.testFlag(button)) {
      Release(button);
      return;
    }
    held_.setFlag(button);
    QTest::mousePress(&Window(), button, Qt::NoModifier, RandomPoint());
  }

  void Release(Qt::MouseButton button) {
    held_.setFlag(button, false);
    QTest::mouseRelease(&Window(), button, Qt::NoModifier, RandomPoint());
  }

  // One of the held buttons, picked at random.
  Qt::MouseButton RandomHeldButton() {
    std::vector<Qt::MouseButton> held;
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
      if (held_.testFlag(button)) held.push_back(button);
    }
    return held[static_cast<std::size_t>(Pick(static_cast<int>(held.size())))];
  }

  // Returns true for a pointer move, after which a marker drag has refreshed the readouts.
  bool RandomEvent() {
    QWidget& window = Window();
    const int kind = Pick(10);
    // Under the grab no click can land elsewhere, and without it no button is down to be
    // released: the pointer moves instead.
    const bool grabbed = held_ != Qt::NoButton;
    if ((kind >= 8 && grabbed) || (kind == 5 && !grabbed)) {
      QTest::mouseMove(&window, RandomPoint());
      return true;
    }
    switch (kind) {
      case 0:
      case 1:
        PressOrRelease();
        break;
      case 2:
      case 3:
      case 4:
        QTest::mouseMove(&window, RandomPoint());
        return true;
      case 5:
        Release(RandomHeldButton());
        break;
      case 6:
        RandomKey();
        break;
      case 7: {
        static const core::MarkerCoordinate kFields[] = {
            {core::MarkerId::O, core::Axis::X}, {core::MarkerId::O, core::Axis::Y},
            {core::MarkerId::A, core::Axis::X}, {core::MarkerId::A, core::Axis::Y},
            {core::MarkerId::B, core::Axis::X}, {core::MarkerId::B, core::Axis::Y}};
        // As a user's paste over the whole text: one edit, which moves the marker.
        qt::Edit& field = Controls().Edit(kFields[Pick(6)]);
        field.selectAll();
        field.insert(QString::fromStdString(RandomCoordinateText()));
        break;
      }
      case 8:
        Click(Controls().FoldButton());
        break;
      default: {
        static const panel::Switch kBoxes[] = {
            panel::Switch::LineAB,       panel::Switch::Incentre,    panel::Switch::Centroid,
            panel::Switch::Circumcentre, panel::Switch::Orthocentre, panel::Switch::Excentres};
        Click(Controls().CheckBox(kBoxes[Pick(6)]));
        break;
      }
    }
    return false;
  }

  void CheckInvariants(int step, bool moved) {
    for (const auto& call : dialogs_.calls()) {
      ASSERT_NE(call.kind, platform::ScriptedDialogs::Kind::Error)
          << "step " << step << ": " << call.text;
    }
    const toolkit::PaintBox* markers[] = {&Form().MarkerO(), &Form().MarkerA(), &Form().MarkerB()};
    for (const toolkit::PaintBox* m : markers) {
      ASSERT_LE(std::int64_t{m->Left} + m->Width / 2, std::numeric_limits<std::int32_t>::max());
      ASSERT_LE(std::int64_t{m->Top} + m->Height / 2, std::numeric_limits<std::int32_t>::max());
    }
    if (moved && Form().State().Moving && Window().CapturedBox() != nullptr) {
      const auto centre = [](const toolkit::PaintBox* m) {
        return core::MarkerPoint({m->Left, m->Top, core::kMarkerSide, core::kMarkerSide});
      };
      const core::Point o = centre(markers[0]);
      const core::Point a = centre(markers[1]);
      const core::Point b = centre(markers[2]);
      if (o == a && a == b) return;  // nothing is refreshed while all three coincide
      ASSERT_EQ(Text({core::MarkerId::O, core::Axis::X}), std::to_string(o.x)) << "step " << step;
      ASSERT_EQ(Text({core::MarkerId::O, core::Axis::Y}), std::to_string(o.y)) << "step " << step;
      ASSERT_EQ(Text({core::MarkerId::A, core::Axis::X}), std::to_string(a.x)) << "step " << step;
      ASSERT_EQ(Text({core::MarkerId::A, core::Axis::Y}), std::to_string(a.y)) << "step " << step;
      ASSERT_EQ(Text({core::MarkerId::B, core::Axis::X}), std::to_string(b.x)) << "step " << step;
      ASSERT_EQ(Text({core::MarkerId::B, core::Axis::Y}), std::to_string(b.y)) << "step " << step;
    }
  }

  // Steps `first` to `last` (excluded) of the storm, each checked; stops at the first failure.
  void Storm(int first, int last) {
    for (int step = first; step < last; ++step) {
      const bool moved = RandomEvent();
      CheckInvariants(step, moved);
      if (HasFatalFailure()) return;
    }
  }
};

TEST_F(EventStormTest, ThousandsOfRandomEventsKeepTheWindowConsistent) {
  const int steps = std::getenv("VANTOR_STORM_STEPS") != nullptr
                        ? std::atoi(std::getenv("VANTOR_STORM_STEPS"))
                        : 3000;
  Storm(0, steps);
}

// Left out of AddressSanitizer's build: freed blocks wait in its quarantine there, so the peak says
// nothing of the program's own memory.
#if !defined(__SANITIZE_ADDRESS__)
// The process's peak resident memory so far, in bytes.
std::int64_t PeakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return std::int64_t{usage.ru_maxrss} * 1024;  // kilobytes on Linux
}

TEST_F(EventStormTest, MemoryStaysFlatOverHundredsOfThousandsOfEvents) {
  // By the first checkpoint every cache the storm fills has reached its size: whatever the peak
  // gains after it grows with the number of events.
  constexpr int kSettled = 100000;
  constexpr int kLast = 400000;
  constexpr std::int64_t kMaxGrowth = 1000000;  // bytes
  Storm(0, kSettled);
  if (HasFatalFailure()) return;
  const std::int64_t settled = PeakResidentBytes();
  Storm(kSettled, kLast);
  if (HasFatalFailure()) return;
  const std::int64_t last = PeakResidentBytes();
  EXPECT_LE(last - settled, kMaxGrowth) << "peak resident memory " << settled << " bytes after "
                                        << kSettled << " steps, " << last << " after " << kLast;
}
#endif

}  // namespace
}  // namespace app_test
