/*
 * Compares the live child controls of Panel1 with a table of their designed place, text, colours
 * and tab behaviour, then checks stacking, tabbing, folding and lookup by name. A row's name leads
 * through the fixture's controls_ to the real control, and LooksOf and InkColour turn control and
 * row into values that can be compared. The tab test uses the same table but checks tab_order by
 * moving the focus, not by reading a property. System colours are taken from the application
 * palette at the moment of comparison, so the expectations follow whatever palette is in force.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>

#include "panel/panel_commands.h"
#include "tests/panel/panel_fixture.h"

namespace {

using Kind = toolkit::ComponentKind;

// Font colours by role instead of QColor values, because WindowText depends on the palette at run
// time. InkColour resolves them.
enum class Ink { WindowText, LightGrey, Gray };
// Backgrounds by role. PanelColour means the colour Panel1 actually has and Light3D means the
// palette's Midlight, so the two agree only while Panel1 keeps its designed colour. Fill marks a
// shape, whose background is not compared.
enum class Back { PanelColour, Light3D, Window, Fill };

// One row of the design. The name is also the lookup key in controls_, and the position is
// relative to Panel1, as QWidget::geometry() reports it for a child.
struct Expected {
  const char* name;
  Kind kind;
  int left, top, width, height;
  const char* text;
  Ink ink;
  Back back;
  // The numbers run over the whole panel and not by row: after 15 on CheckBox2 the focus goes back
  // up to 19 on Edit9. Numbers 16 to 18 belong to panels with tab_stop false, which the walk
  // leaves out.
  int tab_order;  // -1: none
  bool tab_stop;
};

// The designed children of Panel1, row by row.
// clang-format off
const std::vector<Expected> kDesign = {
  {"Panel3",    Kind::Panel,    126, 3,   20,  20, "?",  Ink::WindowText, Back::PanelColour, 16, false},
  {"Panel2",    Kind::Panel,    152, 3,   20,  20, "x",  Ink::WindowText, Back::PanelColour, 17, false},
  {"Label1",    Kind::Label,    8,   31,  24,  13, "角度", Ink::WindowText, Back::PanelColour, -1, false},
  {"Edit3",     Kind::Edit,     54,  29,  28,  15, "0",  Ink::WindowText, Back::Light3D, 0,  true},
  {"Edit1",     Kind::Edit,     88,  29,  84,  15, "0",  Ink::WindowText, Back::Light3D, 1,  true},
  {"Label11",   Kind::Label,    2,   47,  46,  13, "360-角度", Ink::LightGrey, Back::PanelColour, -1, false},
  {"Edit9",     Kind::Edit,     54,  47,  28,  15, "0",  Ink::LightGrey,  Back::Light3D, 19, true},
  {"Edit10",    Kind::Edit,     88,  47,  84,  15, "0",  Ink::LightGrey,  Back::Light3D, 20, true},
  {"Label2",    Kind::Label,    8,   67,  32,  13, "座標O", Ink::WindowText, Back::PanelColour, -1, false},
  {"zah0x",     Kind::Edit,     54,  65,  37,  15, "0",  Ink::WindowText, Back::Window, 2,  true},
  {"zah0y",     Kind::Edit,     97,  65,  37,  15, "0",  Ink::WindowText, Back::Window, 3,  true},
  {"Label3",    Kind::Label,    8,   84,  31,  13, "座標A", Ink::WindowText, Back::PanelColour, -1, false},
  {"zah1x",     Kind::Edit,     54,  82,  37,  15, "0",  Ink::WindowText, Back::Window, 4,  true},
  {"zah1y",     Kind::Edit,     97,  82,  37,  15, "0",  Ink::WindowText, Back::Window, 5,  true},
  {"Label4",    Kind::Label,    8,   101, 30,  13, "座標B", Ink::WindowText, Back::PanelColour, -1, false},
  {"zah2x",     Kind::Edit,     54,  99,  37,  15, "0",  Ink::WindowText, Back::Window, 6,  true},
  {"zah2y",     Kind::Edit,     97,  99,  37,  15, "0",  Ink::WindowText, Back::Window, 7,  true},
  {"Label5",    Kind::Label,    8,   120, 39,  13, "距離OA", Ink::WindowText, Back::PanelColour, -1, false},
  {"Edit4",     Kind::Edit,     54,  118, 28,  15, "0",  Ink::WindowText, Back::Light3D, 8,  true},
  {"Edit5",     Kind::Edit,     88,  118, 84,  15, "0",  Ink::WindowText, Back::Light3D, 9,  true},
  {"Label6",    Kind::Label,    8,   137, 38,  13, "距離OB", Ink::WindowText, Back::PanelColour, -1, false},
  {"Edit7",     Kind::Edit,     54,  135, 28,  15, "0",  Ink::WindowText, Back::Light3D, 10, true},
  {"Edit6",     Kind::Edit,     88,  135, 84,  15, "0",  Ink::WindowText, Back::Light3D, 11, true},
  {"Label7",    Kind::Label,    8,   154, 37,  13, "距離AB", Ink::WindowText, Back::PanelColour, -1, false},
  {"Edit8",     Kind::Edit,     54,  152, 28,  15, "0",  Ink::WindowText, Back::Light3D, 12, true},
  {"Edit2",     Kind::Edit,     88,  152, 84,  15, "0",  Ink::WindowText, Back::Light3D, 13, true},
  {"Label8",    Kind::Label,    8,   173, 34,  13, "線の色", Ink::WindowText, Back::PanelColour, -1, false},
  {"Shape1",    Kind::Shape,    43,  173, 21,  13, "",   Ink::WindowText, Back::Fill, -1, false},
  {"Label10",   Kind::Label,    70,  173, 82,  13, "水平垂直時の色", Ink::WindowText, Back::PanelColour, -1, false},
  {"Shape3",    Kind::Shape,    152, 173, 21,  13, "",   Ink::WindowText, Back::Fill, -1, false},
  {"Label9",    Kind::Label,    8,   192, 46,  13, "十字の色", Ink::WindowText, Back::PanelColour, -1, false},
  {"Shape2",    Kind::Shape,    55,  192, 21,  13, "",   Ink::WindowText, Back::Fill, -1, false},
  {"CheckBox1", Kind::CheckBox, 90,  191, 83,  17, "常に最前面", Ink::WindowText, Back::PanelColour, 14, true},
  {"CheckBox2", Kind::CheckBox, 8,   211, 83,  17, "AB線を表示", Ink::WindowText, Back::PanelColour, 15, true},
  {"Panel4",    Kind::Panel,    152, 214, 20,  20, "▼",  Ink::WindowText, Back::PanelColour, 18, false},
  {"CheckBox4", Kind::CheckBox, 8,   239, 158, 17, "重心座標の表示", Ink::WindowText, Back::PanelColour, 24, true},
  {"Edit13",    Kind::Edit,     8,   253, 158, 14, "重心座標x", Ink::Gray, Back::PanelColour, 25, true},
  {"Edit14",    Kind::Edit,     8,   266, 158, 14, "重心座標y", Ink::Gray, Back::PanelColour, 26, true},
  {"CheckBox3", Kind::CheckBox, 8,   288, 158, 17, "内心座標、内接円の表示", Ink::WindowText, Back::PanelColour, 21, true},
  {"Edit11",    Kind::Edit,     8,   302, 158, 14, "内心座標x", Ink::Gray, Back::PanelColour, 22, true},
  {"Edit12",    Kind::Edit,     8,   315, 158, 14, "内心座標y", Ink::Gray, Back::PanelColour, 23, true},
  {"CheckBox5", Kind::CheckBox, 8,   336, 158, 17, "外心座標、外接円の表示", Ink::WindowText, Back::PanelColour, 27, true},
  {"Edit15",    Kind::Edit,     8,   352, 158, 14, "外心座標x", Ink::Gray, Back::PanelColour, 28, true},
  {"Edit16",    Kind::Edit,     8,   365, 158, 14, "外心座標y", Ink::Gray, Back::PanelColour, 29, true},
  {"CheckBox6", Kind::CheckBox, 8,   385, 158, 17, "垂心座標の表示", Ink::WindowText, Back::PanelColour, 32, true},
  {"Edit18",    Kind::Edit,     8,   403, 158, 14, "垂心座標x", Ink::Gray, Back::PanelColour, 31, true},
  {"Edit17",    Kind::Edit,     8,   416, 158, 14, "垂心座標y", Ink::Gray, Back::PanelColour, 30, true},
  {"CheckBox7", Kind::CheckBox, 8,   434, 158, 17, "傍心座標、傍接円の表示", Ink::WindowText, Back::PanelColour, 33, true},
  {"Edit19",    Kind::Edit,     8,   450, 158, 14, "傍心座標x", Ink::Gray, Back::PanelColour, 34, true},
  {"Edit20",    Kind::Edit,     8,   463, 158, 14, "傍心座標y", Ink::Gray, Back::PanelColour, 35, true},
  {"Edit21",    Kind::Edit,     8,   483, 158, 14, "傍心座標x", Ink::Gray, Back::PanelColour, 36, true},
  {"Edit22",    Kind::Edit,     8,   496, 158, 14, "傍心座標y", Ink::Gray, Back::PanelColour, 37, true},
  {"Edit23",    Kind::Edit,     8,   516, 158, 14, "傍心座標x", Ink::Gray, Back::PanelColour, 38, true},
  {"Edit24",    Kind::Edit,     8,   529, 158, 14, "傍心座標y", Ink::Gray, Back::PanelColour, 39, true},
};
// clang-format on

QColor SystemColour(QPalette::ColorRole role) {
  return QApplication::palette().color(role);
}

QColor InkColour(Ink ink) {
  switch (ink) {
    case Ink::WindowText:
      return SystemColour(QPalette::WindowText);
    case Ink::LightGrey:
      return QColor(0xAF, 0xAF, 0xAF);
    case Ink::Gray:
      return QColor(0x80, 0x80, 0x80);
  }
  // Reached only by a value outside the enumeration, since each enumerator returns above. The
  // invalid QColor compares unequal to any valid colour.
  return {};
}

// The text, font colour and background colour a control shows, whatever its kind.
struct Looks {
  std::string text;
  QColor ink;
  QColor back;
};

// The accessors differ by kind (Edit has Text() where the others have Caption()), so the concrete
// type is found by trying the casts in turn. If one of these classes ever derived from another,
// the derived one would have to be tried first.
Looks LooksOf(toolkit::Component& control) {
  if (auto* panel = dynamic_cast<toolkit::Panel*>(&control)) {
    return {panel->Caption(), panel->FontColor(), panel->Color()};
  }
  if (auto* label = dynamic_cast<toolkit::Label*>(&control)) {
    return {label->Caption(), label->FontColor(), label->Color()};
  }
  if (auto* edit = dynamic_cast<toolkit::Edit*>(&control)) {
    return {edit->Text(), edit->FontColor(), edit->Color()};
  }
  if (auto* box = dynamic_cast<toolkit::CheckBox*>(&control)) {
    return {box->Caption(), box->FontColor(), box->Color()};
  }
  // Shapes end up here. The empty text and WindowText equal what the Shape rows hold in the table,
  // and the invalid background is never looked at because those rows use Back::Fill.
  return {"", SystemColour(QPalette::WindowText), QColor()};
}

using PanelLayoutTest = PanelFixture;

TEST_F(PanelLayoutTest, Panel1StandsAsDesigned) {
  toolkit::Panel& panel1 = Panel1();
  EXPECT_EQ(panel1.Kind(), Kind::Panel);
  EXPECT_EQ(panel1.Name(), "Panel1");
  EXPECT_EQ(panel1.parentWidget(), form_.get());
  EXPECT_EQ(panel1.geometry(), QRect(8, 8, 178, 561));
  EXPECT_EQ(panel1.Caption(), "");
  EXPECT_EQ(panel1.Color(), SystemColour(QPalette::Midlight));
  EXPECT_EQ(panel1.BevelOuter(), toolkit::PanelBevel::Raised);
  EXPECT_EQ(panel1.BevelInner(), toolkit::PanelBevel::None);
  EXPECT_EQ(panel1.cursor().shape(), Qt::SizeAllCursor);
  // pixelSize() returns -1 for a font sized in points, so this also requires that the size was set
  // in pixels.
  EXPECT_EQ(panel1.font().pixelSize(), 11);
}

TEST_F(PanelLayoutTest, EveryChildMatchesTheDesign) {
  const QColor panel_colour = Panel1().Color();
  // The loop below goes from table to panel and would not notice an extra child; the equal count
  // closes that gap. It counts all QObject children, so a helper object parented to Panel1 would
  // fail here too. The cast matches Qt's signed size type.
  ASSERT_EQ(Panel1().children().size(), static_cast<qsizetype>(kDesign.size()));
  for (const Expected& row : kDesign) {
    SCOPED_TRACE(row.name);
    toolkit::Component* control = controls_.Find(row.name);
    // Stops the test before the null pointer is used below. The trace above names the row that
    // failed.
    ASSERT_NE(control, nullptr);
    QWidget* widget = controls_.Widget(row.name);
    EXPECT_EQ(control->Name(), row.name);
    EXPECT_EQ(control->Kind(), row.kind);
    EXPECT_EQ(widget->parentWidget(), &Panel1());
    EXPECT_EQ(widget->geometry(), QRect(row.left, row.top, row.width, row.height));
    const Looks looks = LooksOf(*control);
    EXPECT_EQ(looks.text, row.text);
    EXPECT_EQ(looks.ink, InkColour(row.ink));
    switch (row.back) {
      case Back::PanelColour:
        EXPECT_EQ(looks.back, panel_colour);
        break;
      case Back::Light3D:
        EXPECT_EQ(looks.back, SystemColour(QPalette::Midlight));
        break;
      case Back::Window:
        EXPECT_EQ(looks.back, SystemColour(QPalette::Base));
        break;
      case Back::Fill:
        break;
    }
    // Only the TabFocus bit is tested. Policies such as StrongFocus contain it along with other
    // bits, so comparing the whole policy with TabFocus would wrongly fail.
    EXPECT_EQ((widget->focusPolicy() & Qt::TabFocus) != 0, row.tab_stop);
    EXPECT_EQ(widget->font().pixelSize(), 11);
  }
}

TEST_F(PanelLayoutTest, FramesCursorsMarksAndInputMethodAsDesigned) {
  // Edit9 and Edit10 are the light grey fields of the table and have no flat frame. The next loop
  // takes a sample of the remaining fields.
  for (const char* name : {"Edit9", "Edit10"}) {
    EXPECT_FALSE(controls_.Edit(name).HasFlatFrame()) << name;
  }
  for (const char* name : {"Edit3", "zah0x", "Edit2", "Edit13", "Edit24"}) {
    EXPECT_TRUE(controls_.Edit(name).HasFlatFrame()) << name;
  }
  for (const char* name : {"zah0x", "zah0y", "zah1x", "zah1y", "zah2x", "zah2y"}) {
    EXPECT_FALSE(controls_.Edit(name).InputMethodEnabled()) << name;
  }
  // Shows that the input method is not simply off for all edits, which the loop above alone would
  // not reveal.
  EXPECT_TRUE(controls_.Edit("Edit1").InputMethodEnabled());
  EXPECT_TRUE(controls_.CheckBox("CheckBox1").Checked());
  for (const char* name :
       {"CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6", "CheckBox7"}) {
    EXPECT_FALSE(controls_.CheckBox(name).Checked()) << name;
  }
  // A Qt widget without a cursor of its own reports its parent's, which here is Panel1's
  // SizeAllCursor. The arrow therefore has to be set on the label itself.
  EXPECT_EQ(controls_.Widget("Label1")->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(controls_.Widget("Shape2")->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(controls_.Panel4().cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(controls_.Panel2().BevelOuter(), toolkit::PanelBevel::None);
  EXPECT_EQ(controls_.Panel3().BevelInner(), toolkit::PanelBevel::None);
}

TEST_F(PanelLayoutTest, ChildrenAreStackedInTheDesignedOrder) {
  // Order matters where designed rectangles overlap: CheckBox4 covers 239 to 256 from the top and
  // Edit13 starts at 253, so Edit13, later in this list, is painted over the box's last rows. A
  // new child needs its place here as well as a row in kDesign.
  const std::vector<std::string> expected_bottom_to_top = {
      "Label1",    "Label2", "Label3", "Label4",    "Label5",    "Label6",    "Label7",
      "Label8",    "Shape1", "Label9", "Shape2",    "Shape3",    "Label10",   "Label11",
      "Edit1",     "zah0x",  "zah1x",  "zah2x",     "Edit5",     "Edit6",     "Edit2",
      "CheckBox1", "zah0y",  "zah1y",  "zah2y",     "CheckBox2", "Edit3",     "Edit4",
      "Edit7",     "Edit8",  "Panel3", "Panel2",    "Panel4",    "Edit9",     "Edit10",
      "CheckBox3", "Edit11", "Edit12", "CheckBox4", "Edit13",    "Edit14",    "CheckBox5",
      "Edit15",    "Edit16", "Edit17", "Edit18",    "CheckBox6", "CheckBox7", "Edit19",
      "Edit20",    "Edit21", "Edit22", "Edit23",    "Edit24"};
  std::vector<std::string> stacked;
  // Qt keeps child widgets in stacking order, lowest first, and raise() or lower() moves a widget
  // to the end or the start of this list.
  for (QObject* child : Panel1().children()) {
    if (auto* component = dynamic_cast<toolkit::Component*>(child)) {
      stacked.push_back(component->Name());
    }
  }
  EXPECT_EQ(stacked, expected_bottom_to_top);
}

TEST_F(PanelLayoutTest, TabVisitsTheTabStopsInTabOrderIncludingTheFoldedPart) {
  // Points into kDesign, which is constant and lives for the whole program, so the pointers stay
  // valid.
  std::vector<const Expected*> stops;
  for (const Expected& row : kDesign) {
    if (row.tab_stop) stops.push_back(&row);
  }
  // Needed because the table is sorted by position on the panel. Edit18 with 31, for example,
  // stands before Edit17 with 30.
  std::ranges::sort(stops, {}, &Expected::tab_order);
  ASSERT_EQ(stops.size(), 37u);  // 0 to 39 less the three small buttons

  panel::ToggleFold(Panel1(), controls_.Panel4());
  panel::ToggleFold(Panel1(), controls_.Panel4());  // folded: 235 high
  form_->activateWindow();
  // Focus and key events depend on the window being active, and activation is asynchronous, so the
  // test waits for it before touching the focus.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  controls_.Widget(stops.front()->name)->setFocus(Qt::TabFocusReason);
  // The focus already stands on the first stop, Edit3, so 36 key presses visit the rest. Controls
  // below the fold stay in the chain because they are clipped by the panel, not hidden.
  for (std::size_t i = 1; i < stops.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Stops at the first wrong step, since the steps after it would start from the wrong control.
    // The message names the stop that was left.
    ASSERT_EQ(QApplication::focusWidget(), controls_.Widget(stops[i]->name))
        << "after " << stops[i - 1]->name;
  }
}

TEST_F(PanelLayoutTest, FoldedPanelCutsOffTheLowerPart) {
  // Sets the height directly so that only the clipping is tested, without ToggleFold. At 235 high,
  // CheckBox2 ends at 211 + 17 = 228 and Panel4 at 214 + 20 = 234, both inside, while CheckBox4
  // starts at 239.
  Panel1().resize(Panel1().width(), panel::kFoldedHeight);
  QWidget& centroid_box = *controls_.Widget("CheckBox4");
  EXPECT_TRUE(centroid_box.visibleRegion().isEmpty());
  EXPECT_TRUE(controls_.Widget("Edit24")->visibleRegion().isEmpty());
  // Also proves that the form is on screen; in a hidden form the two empty regions above would
  // mean nothing.
  EXPECT_FALSE(controls_.Widget("CheckBox2")->visibleRegion().isEmpty());
  EXPECT_FALSE(controls_.Panel4().visibleRegion().isEmpty());

  // A click where the box would be is not the box's.
  int releases = 0;
  controls_.CheckBox("CheckBox4").OnMouseUp = [&](toolkit::Component&, toolkit::MouseButton, int,
                                                  int) { ++releases; };
  // Taken from the box's corner, the point lies 239 + 8 = 247 down the panel: below the fold at
  // 235, yet above Edit13 at 253, so the same click reaches the box once the panel is unfolded.
  Click(centroid_box, Qt::LeftButton, {5, 8});
  EXPECT_FALSE(controls_.CheckBox("CheckBox4").Checked());
  EXPECT_EQ(releases, 0);

  Panel1().resize(Panel1().width(), panel::kUnfoldedHeight);
  EXPECT_FALSE(centroid_box.visibleRegion().isEmpty());
  Click(centroid_box, Qt::LeftButton, {5, 8});
  EXPECT_TRUE(controls_.CheckBox("CheckBox4").Checked());
  // Still one in total, so the earlier click was not merely delivered late.
  EXPECT_EQ(releases, 1);
}

TEST_F(PanelLayoutTest, TypedAccessorsRefuseUnknownNamesAndWrongKinds) {
  // One past Edit24, the highest numbered edit of the design. Find answers an unknown name with
  // null, while the typed accessors throw.
  EXPECT_EQ(controls_.Find("Edit25"), nullptr);
  EXPECT_THROW((void)controls_.Edit("Edit25"), std::out_of_range);
  // The name exists here but belongs to a check box, so a wrong kind is reported in the same way
  // as a missing name.
  EXPECT_THROW((void)controls_.Edit("CheckBox1"), std::out_of_range);
  EXPECT_EQ(&controls_.Shape("Shape3"), controls_.Find("Shape3"));
}

}  // namespace
