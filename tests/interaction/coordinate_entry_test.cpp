/*
 * Types text into the coordinate edits through MoveToTypedCoordinate and reads the outcome from
 * the fake host's markers and log. A field holds a marker's centre while the host stores its left
 * or top edge, so a typed number n is expected as edge n - 7. The parameterized suites cover which
 * edge a field drives and how a text is read; the plain tests cover successive edits and senders
 * that are not coordinate fields. Each test runs on a fresh fixture, whose constructor registers
 * the six fields with the host, so no position or log line carries over.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/interaction/interaction_fixture.h"

namespace interaction::testing {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
using core::Axis;

struct FieldCase {
  const char* name;
  core::MarkerCoordinate field;
  // The one edge change expected from typing 100, in the form FakeHost logs it.
  std::string assignment;
};

class CoordinateFieldTest : public InteractionTest,
                            public ::testing::WithParamInterface<FieldCase> {};

TEST_P(CoordinateFieldTest, SetsItsMarkersEdgeSoTheCentreLiesAtTheValue) {
  MoveToTypedCoordinate(state, host, Field(GetParam().field), "100");
  // Comparing the whole log also rules out a write to the other axis or to another marker: 100 - 7
  // = 93, then one repaint.
  EXPECT_EQ(host.log, (std::vector<std::string>{GetParam().assignment, "repaint"}));
  // One refresh came, and it left the measure readouts out; moves by key or by pointer expect true
  // here.
  EXPECT_EQ(host.measures_at_refresh, std::vector<bool>{false});
}

INSTANTIATE_TEST_SUITE_P(
    EachField, CoordinateFieldTest,
    ::testing::Values(FieldCase{"zah0x", {core::MarkerId::O, Axis::X}, "P0.x=93"},
                      FieldCase{"zah0y", {core::MarkerId::O, Axis::Y}, "P0.y=93"},
                      FieldCase{"zah1x", {core::MarkerId::A, Axis::X}, "P1.x=93"},
                      FieldCase{"zah1y", {core::MarkerId::A, Axis::Y}, "P1.y=93"},
                      FieldCase{"zah2x", {core::MarkerId::B, Axis::X}, "P2.x=93"},
                      FieldCase{"zah2y", {core::MarkerId::B, Axis::Y}, "P2.y=93"}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

struct TextCase {
  const char* name;
  const char* text;
  std::int32_t left;
};

class CoordinateTextTest : public InteractionTest,
                           public ::testing::WithParamInterface<TextCase> {};

TEST_P(CoordinateTextTest, TypedTextPlacesTheCentre) {
  MoveToTypedCoordinate(state, host, Field({core::MarkerId::A, Axis::X}), GetParam().text);
  EXPECT_EQ(host.PositionOf(core::MarkerId::A).x, GetParam().left);
  EXPECT_EQ(host.OverlayRepaints(), 1);
}

// A text that is no 32-bit integer counts as 10, which gives 10 - 7 = 3. "$1F" is read as
// hexadecimal 31 and gives 24. Nothing is clamped to the screen, but the subtraction stops at the
// smallest int32 instead of wrapping round.
INSTANTIATE_TEST_SUITE_P(
    Texts, CoordinateTextTest,
    ::testing::Values(TextCase{"Empty", "", 3}, TextCase{"NotAnInteger", "12.5", 3},
                      TextCase{"Negative", "-40", -47}, TextCase{"Hexadecimal", "$1F", 24},
                      TextCase{"BeyondTheScreen", "100000", 99993},
                      TextCase{"OutOfRange", "2147483648", 3},
                      TextCase{"Largest", "2147483647", 2147483640},
                      TextCase{"SmallestSaturates", "-2147483648", kMin}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// Half-typed numbers count at once: the empty text gives 10 - 7 = 3, then 2 - 7 = -5, 25 - 7 = 18
// and 250 - 7 = 243, each with its own repaint.
TEST_F(InteractionTest, TypingDigitByDigitMovesAtEachKeystroke) {
  const toolkit::Component& field = Field({core::MarkerId::B, Axis::Y});
  for (const char* text : {"", "2", "25", "250"}) MoveToTypedCoordinate(state, host, field, text);
  EXPECT_EQ(host.log, (std::vector<std::string>{"P2.y=3", "repaint", "P2.y=-5", "repaint",
                                                "P2.y=18", "repaint", "P2.y=243", "repaint"}));
}

TEST_F(InteractionTest, ChangesAreIgnoredWhileMovingOrFromOtherControls) {
  state.Moving = true;
  MoveToTypedCoordinate(state, host, Field({core::MarkerId::O, Axis::X}), "50");
  state.Moving = false;
  // A registered field's name on a Label is not enough, since the component's kind differs.
  MoveToTypedCoordinate(state, host, toolkit::Component{"zah0x", toolkit::ComponentKind::Label},
                        "50");
  MoveToTypedCoordinate(state, host, toolkit::Component{"P0", toolkit::ComponentKind::PaintBox},
                        "50");
  EXPECT_TRUE(host.log.empty());
}

// A field is known by which control it is, so an edit that merely carries a field's name is not
// that field.
TEST_F(InteractionTest, AnEditOtherThanTheSixFieldsOnlyRepaints) {
  MoveToTypedCoordinate(state, host, toolkit::Component{"zahx", toolkit::ComponentKind::Edit},
                        "50");
  // Same name and kind as a registered field, yet a separate object, so no marker moves.
  MoveToTypedCoordinate(state, host, toolkit::Component{"zah0x", toolkit::ComponentKind::Edit},
                        "50");
  EXPECT_EQ(host.log, (std::vector<std::string>{"repaint", "repaint"}));
}

}  // namespace
}  // namespace interaction::testing
