/*
 * Holds the panel's design as constants, one row for the container and an array of rows for its
 * children, and hands them out through two accessors. BuildPanel walks the array in order, has the
 * factory make a control from each row and files it under the row's slot, so a single row settles
 * a control's look, tab position, spoken text and typed access. Array order is stacking order and
 * says nothing about tabbing, which has a column of its own. The rows are read in place and their
 * addresses are kept, so they need to stay constants with static lifetime.
 */
#include "panel/panel_design.h"

#include <array>

namespace panel {

namespace {

using Kind = toolkit::ComponentKind;
using core::Axis;
using core::MarkerId;
using Coordinate = core::MarkerCoordinate;
// An empty ControlSlot holds std::monostate, its first alternative, for which PanelControls::Add
// fills no typed array. The label still enters the list of all controls, so it gets its accessible
// texts like the rest, but code can reach it only through that list. Any other slot should appear
// in one row only, since a second row would replace the first one's pointer.
constexpr ControlSlot kLabel{};
// Named values keep the long positional rows readable. The frame column is set for the container,
// the swatches and the edits, apart from the two edits of the complement angle.
constexpr bool kFramed = true;
// Besides those two edits, the labels, the check boxes and the three small buttons go without a
// frame. The small buttons instead get a raised inner bevel from SetHoverBevel while the pointer
// is over them.
constexpr bool kNoFrame = false;
// Puts the row into the chain that BuildPanel hands to ChainTabStops, at the place its tab order
// gives. The 30 edits and 7 check boxes carry it, and their tab orders are all different, so the
// chain does not depend on the order of the rows.
constexpr bool kTabStop = true;
// BuildPanel skips such a row whatever its tab order says. The three small buttons hold 16, 17 and
// 18 without being tab stops, so the chain runs from 15 straight to 19. The gap does no harm,
// because the numbers are only sorted by and never used as indexes.
constexpr bool kNoTabStop = false;
// Set for the stay-on-top box alone, so the switches for the AB line and the centre figures all
// start switched off.
constexpr bool kChecked = true;
// Rows that are not check boxes carry this too, as every row fills every column. The checked and
// input method columns stand side by side and are both bool, so swapping their values would still
// compile.
constexpr bool kUnchecked = false;
// Whether the input method stays available while the control has the focus. Every row but those of
// the six coordinate edits has it on, including controls that take no text.
constexpr bool kImeOn = true;
// Used by the six coordinate edits, the fields whose typed value moves a marker. They are also the
// only rows with the kClWindow background, which sets them apart from the readouts; a new field
// for typing in numbers would follow both.
constexpr bool kImeOff = false;
// For the edits and check boxes.
constexpr DesignCursor kDefault = DesignCursor::Default;
// For the labels, which do nothing when clicked.
constexpr DesignCursor kArrow = DesignCursor::Arrow;
// For what reacts to a click without being a tab stop: the three swatches and the three small
// buttons. The container has neither this nor the arrow but the four-way sizing pointer.
constexpr DesignCursor kHand = DesignCursor::HandPoint;

// What a screen reader says for a control: its widget's own role with a name and, where the name
// does not say enough, a description; or the role of a pane or a button.
constexpr AccessibleText Says(std::string_view name, std::string_view description = "") {
  // Serves the labels, edits and check boxes. An omitted description stays empty, and Translated
  // returns an empty text without looking it up. The distance edits leave it out as well, and
  // DistanceUnitView::Show later writes the unit there. The spoken name may differ from the shown
  // text: three edits show "傍心座標x", but their names end in Ax, Bx and Cx.
  return {name, description, AccessibleRole::Inherited};
}
// Used for the container, whose caption is empty, so this name is the only text its row provides.
// There is no description parameter because the name is meant to be enough.
constexpr AccessibleText Pane(std::string_view name) {
  return {name, "", AccessibleRole::Pane};
}
// For controls that act as buttons but are built from another kind: the swatches are ColourSwatch
// rows, and the help and close buttons are BevelPanel rows. Their own role would not tell a
// listener that they can be pressed, so the row states it. Both texts are required here, as a
// caption such as "?" or "x" says little when spoken.
constexpr AccessibleText Button(std::string_view name, std::string_view description) {
  return {name, description, AccessibleRole::Button};
}
// A role apart from Button because this control also has a state: ToggleFold records on it whether
// the panel is expanded, and IsUnfolded reads that back. The name and description stay the same in
// both states, so they must be worded to suit either one.
constexpr AccessibleText FoldButton(std::string_view name, std::string_view description) {
  return {name, description, AccessibleRole::FoldButton};
}

// Shared by the x and y edits of one marker, whose names already tell the axis. The text is also
// what Translated passes to Translate as the source text, so rewording it here calls for the same
// change in the translations.
constexpr std::string_view kMovesO = "値を入力すると点Oが移動します";
constexpr std::string_view kMovesA = "値を入力すると点Aが移動します";
constexpr std::string_view kMovesB = "値を入力すると点Bが移動します";
// Shared by the three swatches, whose names tell which colour each one sets.
constexpr std::string_view kPicksColour = "クリックすると色を選べます";

// clang-format off
constexpr ControlDesign kContainer{
  "Panel1", PanelId::Container, Kind::BevelPanel, 8, 8, 178, 561, "", kClWindowText, kCl3DLight, kFramed, 0,
  kNoTabStop, DesignCursor::SizeAll, kUnchecked, kImeOn, Pane("Vantor パネル")};

// In stacking order, bottom to top. Only the edits and check boxes are tab stops. The three
// excentres' readouts are spoken with the letters that they show once refreshed.
constexpr std::array kChildren = {
  //            name         slot                                 kind            left top  w    h   text                        font colour    background     frame     tab          tab stop    cursor    checked     ime
  ControlDesign{"Label1",    kLabel,                              Kind::Label,    8,   31,  24,  13, "角度",                     kClWindowText, kParentColour, kNoFrame, kNoTabOrder, kNoTabStop, kArrow,   kUnchecked, kImeOn,
                Says("角度")},
  ControlDesign{"Label2",    kLabel,                              Kind::Label,    8,   67,  32,  13, "座標O",                    kClWindowText, kParentColour, kNoFrame, kNoTabOrder, kNoTabStop, kArrow,   kUnchecked, kImeOn,
                Says("座標O")},
  ControlDesign{"Label3",    kLabel,                              Kind::Label,    8,   84,  31,  13, "座標A",                    kClWindowText, kParentColour, kNoFrame, kNoTabOrder, kNoTabStop, kArrow,   kUnchecked, kImeOn,
                Says("座標A")},
  ControlDesign{"Label4",    kLabel,                              Kind::Label,    8,   101, 30,  13, "座標B",                    kClWindowText, kParentColour, kNoFrame, kNoTabOrder, kNoTabStop, kArrow,   kUnchecked, kImeOn,
                Says("座標B")},
  ControlDesign{"Label5",    kLabel,                              Kind::Label,    8,   120, 39,  13, "距離OA",                   kClWindowText, kParentColour, kNoFrame, kNoTabOrder, kNoTabStop, kArrow,   kUnchecked, kImeOn,
                Says("距離OA")},
  ControlDesign{"Label6",    kLabel,                              Kind::Label,    8,   137, 38,  13, "距離OB",                   kClWindowText, kParentColour, kNoFrame, kNoTabOrder, kNoTabStop, kArrow,   kUnchecked, kImeOn,
                Says("距離OB")},
  ControlDesign{"Label7",    kLabel,                              Kind::Label,    8,   154, 37,  13, "距離AB",                   kClWindowText, kParentColour, kNoFrame, kNoTabOrder, kNoTabStop, kArrow,   kUnchecked, kImeOn,
                Says("距離AB")},
  ControlDesign{"Label8",    kLabel,                              Kind::Label,    8,   173, 34,  13, "線の色",                   kClWindowText, kParentColour, kNoFrame, kNoTabOrder, kNoTabStop, kArrow,   kUnchecked, kImeOn,
                Says("線の色")},
  ControlDesign{"Shape1",    Swatch::Line,                        Kind::ColourSwatch,    43,  173, 21,  13, "",                         kClWindowText, kParentColour, kFramed,  kNoTabOrder, kNoTabStop, kHand,    kUnchecked, kImeOn,
                Button("線の色の見本", kPicksColour)},
  ControlDesign{"Label9",    kLabel,                              Kind::Label,    8,   192, 46,  13, "十字の色",                 kClWindowText, kParentColour, kNoFrame, kNoTabOrder, kNoTabStop, kArrow,   kUnchecked, kImeOn,
                Says("十字の色")},
  ControlDesign{"Shape2",    Swatch::Cross,                       Kind::ColourSwatch,    55,  192, 21,  13, "",                         kClWindowText, kParentColour, kFramed,  kNoTabOrder, kNoTabStop, kHand,    kUnchecked, kImeOn,
                Button("十字の色の見本", kPicksColour)},
  ControlDesign{"Shape3",    Swatch::Axis,                        Kind::ColourSwatch,    152, 173, 21,  13, "",                         kClWindowText, kParentColour, kFramed,  kNoTabOrder, kNoTabStop, kHand,    kUnchecked, kImeOn,
                Button("水平垂直時の色の見本", kPicksColour)},
  ControlDesign{"Label10",   kLabel,                              Kind::Label,    70,  173, 82,  13, "水平垂直時の色",           kClWindowText, kParentColour, kNoFrame, kNoTabOrder, kNoTabStop, kArrow,   kUnchecked, kImeOn,
                Says("水平垂直時の色")},
  ControlDesign{"Label11",   kLabel,                              Kind::Label,    2,   47,  46,  13, "360-角度",                 kLightGrey,    kParentColour, kNoFrame, kNoTabOrder, kNoTabStop, kArrow,   kUnchecked, kImeOn,
                Says("360-角度")},
  ControlDesign{"Edit1",     core::Readout::Angle,                      Kind::Edit,     88,  29,  84,  15, "0",                        kClWindowText, kCl3DLight,    kFramed,  1,           kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("角度（度）")},
  ControlDesign{"zah0x",     Coordinate{core::MarkerId::O, Axis::X},   Kind::Edit,     54,  65,  37,  15, "0",                        kClWindowText, kClWindow,     kFramed,  2,           kTabStop,   kDefault, kUnchecked, kImeOff,
                Says("座標O x", kMovesO)},
  ControlDesign{"zah1x",     Coordinate{core::MarkerId::A, Axis::X},   Kind::Edit,     54,  82,  37,  15, "0",                        kClWindowText, kClWindow,     kFramed,  4,           kTabStop,   kDefault, kUnchecked, kImeOff,
                Says("座標A x", kMovesA)},
  ControlDesign{"zah2x",     Coordinate{core::MarkerId::B, Axis::X},   Kind::Edit,     54,  99,  37,  15, "0",                        kClWindowText, kClWindow,     kFramed,  6,           kTabStop,   kDefault, kUnchecked, kImeOff,
                Says("座標B x", kMovesB)},
  ControlDesign{"Edit5",     core::Readout::DistanceOA,                 Kind::Edit,     88,  118, 84,  15, "0",                        kClWindowText, kCl3DLight,    kFramed,  9,           kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("距離OA（ピクセル）")},
  ControlDesign{"Edit6",     core::Readout::DistanceOB,                 Kind::Edit,     88,  135, 84,  15, "0",                        kClWindowText, kCl3DLight,    kFramed,  11,          kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("距離OB（ピクセル）")},
  ControlDesign{"Edit2",     core::Readout::DistanceAB,                 Kind::Edit,     88,  152, 84,  15, "0",                        kClWindowText, kCl3DLight,    kFramed,  13,          kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("距離AB（ピクセル）")},
  ControlDesign{"CheckBox1", Switch::StayOnTop,                   Kind::CheckBox, 90,  191, 83,  17, "常に最前面",               kClWindowText, kParentColour, kNoFrame, 14,          kTabStop,   kDefault, kChecked,   kImeOn,
                Says("常に最前面")},
  ControlDesign{"zah0y",     Coordinate{core::MarkerId::O, Axis::Y},   Kind::Edit,     97,  65,  37,  15, "0",                        kClWindowText, kClWindow,     kFramed,  3,           kTabStop,   kDefault, kUnchecked, kImeOff,
                Says("座標O y", kMovesO)},
  ControlDesign{"zah1y",     Coordinate{core::MarkerId::A, Axis::Y},   Kind::Edit,     97,  82,  37,  15, "0",                        kClWindowText, kClWindow,     kFramed,  5,           kTabStop,   kDefault, kUnchecked, kImeOff,
                Says("座標A y", kMovesA)},
  ControlDesign{"zah2y",     Coordinate{core::MarkerId::B, Axis::Y},   Kind::Edit,     97,  99,  37,  15, "0",                        kClWindowText, kClWindow,     kFramed,  7,           kTabStop,   kDefault, kUnchecked, kImeOff,
                Says("座標B y", kMovesB)},
  ControlDesign{"CheckBox2", Switch::LineAB,                      Kind::CheckBox, 8,   211, 83,  17, "AB線を表示",               kClWindowText, kParentColour, kNoFrame, 15,          kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("AB線を表示")},
  ControlDesign{"Edit3",     core::Readout::WholeAngle,                 Kind::Edit,     54,  29,  28,  15, "0",                        kClWindowText, kCl3DLight,    kFramed,  0,           kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("角度（整数、度）")},
  ControlDesign{"Edit4",     core::Readout::WholeDistanceOA,            Kind::Edit,     54,  118, 28,  15, "0",                        kClWindowText, kCl3DLight,    kFramed,  8,           kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("距離OA（整数、ピクセル）")},
  ControlDesign{"Edit7",     core::Readout::WholeDistanceOB,            Kind::Edit,     54,  135, 28,  15, "0",                        kClWindowText, kCl3DLight,    kFramed,  10,          kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("距離OB（整数、ピクセル）")},
  ControlDesign{"Edit8",     core::Readout::WholeDistanceAB,            Kind::Edit,     54,  152, 28,  15, "0",                        kClWindowText, kCl3DLight,    kFramed,  12,          kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("距離AB（整数、ピクセル）")},
  ControlDesign{"Panel3",    PanelId::HelpButton,                 Kind::BevelPanel,    126, 3,   20,  20, "?",                        kClWindowText, kParentColour, kNoFrame, 16,          kNoTabStop, kHand,    kUnchecked, kImeOn,
                Button("ヘルプ", "ヘルプを表示します")},
  ControlDesign{"Panel2",    PanelId::CloseButton,                Kind::BevelPanel,    152, 3,   20,  20, "x",                        kClWindowText, kParentColour, kNoFrame, 17,          kNoTabStop, kHand,    kUnchecked, kImeOn,
                Button("閉じる", "確認の後、プログラムを終了します")},
  ControlDesign{"Panel4",    PanelId::FoldButton,                 Kind::BevelPanel,    152, 214, 20,  20, "▼",                        kClWindowText, kParentColour, kNoFrame, 18,          kNoTabStop, kHand,    kUnchecked, kImeOn,
                FoldButton("折りたたみ", "パネル下半分の表示を切り替えます")},
  ControlDesign{"Edit9",     core::Readout::WholeComplement,            Kind::Edit,     54,  47,  28,  15, "0",                        kLightGrey,    kCl3DLight,    kNoFrame, 19,          kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("360-角度（整数、度）")},
  ControlDesign{"Edit10",    core::Readout::Complement,                 Kind::Edit,     88,  47,  84,  15, "0",                        kLightGrey,    kCl3DLight,    kNoFrame, 20,          kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("360-角度（度）")},
  ControlDesign{"CheckBox3", Switch::Incentre,                    Kind::CheckBox, 8,   288, 158, 17, "内心座標、内接円の表示",   kClWindowText, kParentColour, kNoFrame, 21,          kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("内心座標、内接円の表示")},
  ControlDesign{"Edit11",    core::Readout::IncentreX,                  Kind::Edit,     8,   302, 158, 14, "内心座標x",                kClGray,       kParentColour, kFramed,  22,          kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("内心座標x")},
  ControlDesign{"Edit12",    core::Readout::IncentreY,                  Kind::Edit,     8,   315, 158, 14, "内心座標y",                kClGray,       kParentColour, kFramed,  23,          kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("内心座標y")},
  ControlDesign{"CheckBox4", Switch::Centroid,                    Kind::CheckBox, 8,   239, 158, 17, "重心座標の表示",           kClWindowText, kParentColour, kNoFrame, 24,          kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("重心座標の表示")},
  ControlDesign{"Edit13",    core::Readout::CentroidX,                  Kind::Edit,     8,   253, 158, 14, "重心座標x",                kClGray,       kParentColour, kFramed,  25,          kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("重心座標x")},
  ControlDesign{"Edit14",    core::Readout::CentroidY,                  Kind::Edit,     8,   266, 158, 14, "重心座標y",                kClGray,       kParentColour, kFramed,  26,          kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("重心座標y")},
  ControlDesign{"CheckBox5", Switch::Circumcentre,                Kind::CheckBox, 8,   336, 158, 17, "外心座標、外接円の表示",   kClWindowText, kParentColour, kNoFrame, 27,          kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("外心座標、外接円の表示")},
  ControlDesign{"Edit15",    core::Readout::CircumcentreX,              Kind::Edit,     8,   352, 158, 14, "外心座標x",                kClGray,       kParentColour, kFramed,  28,          kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("外心座標x")},
  ControlDesign{"Edit16",    core::Readout::CircumcentreY,              Kind::Edit,     8,   365, 158, 14, "外心座標y",                kClGray,       kParentColour, kFramed,  29,          kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("外心座標y")},
  ControlDesign{"Edit17",    core::Readout::OrthocentreY,               Kind::Edit,     8,   416, 158, 14, "垂心座標y",                kClGray,       kParentColour, kFramed,  30,          kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("垂心座標y")},
  ControlDesign{"Edit18",    core::Readout::OrthocentreX,               Kind::Edit,     8,   403, 158, 14, "垂心座標x",                kClGray,       kParentColour, kFramed,  31,          kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("垂心座標x")},
  ControlDesign{"CheckBox6", Switch::Orthocentre,                 Kind::CheckBox, 8,   385, 158, 17, "垂心座標の表示",           kClWindowText, kParentColour, kNoFrame, 32,          kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("垂心座標の表示")},
  ControlDesign{"CheckBox7", Switch::Excentres,                   Kind::CheckBox, 8,   434, 158, 17, "傍心座標、傍接円の表示",   kClWindowText, kParentColour, kNoFrame, 33,          kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("傍心座標、傍接円の表示")},
  ControlDesign{"Edit19",    core::Readout::ExcentreAX,                 Kind::Edit,     8,   450, 158, 14, "傍心座標x",                kClGray,       kParentColour, kFramed,  34,          kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("傍心座標Ax")},
  ControlDesign{"Edit20",    core::Readout::ExcentreAY,                 Kind::Edit,     8,   463, 158, 14, "傍心座標y",                kClGray,       kParentColour, kFramed,  35,          kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("傍心座標Ay")},
  ControlDesign{"Edit21",    core::Readout::ExcentreBX,                 Kind::Edit,     8,   483, 158, 14, "傍心座標x",                kClGray,       kParentColour, kFramed,  36,          kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("傍心座標Bx")},
  ControlDesign{"Edit22",    core::Readout::ExcentreBY,                 Kind::Edit,     8,   496, 158, 14, "傍心座標y",                kClGray,       kParentColour, kFramed,  37,          kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("傍心座標By")},
  ControlDesign{"Edit23",    core::Readout::ExcentreCX,                 Kind::Edit,     8,   516, 158, 14, "傍心座標x",                kClGray,       kParentColour, kFramed,  38,          kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("傍心座標Cx")},
  ControlDesign{"Edit24",    core::Readout::ExcentreCY,                 Kind::Edit,     8,   529, 158, 14, "傍心座標y",                kClGray,       kParentColour, kFramed,  39,          kTabStop,   kDefault, kUnchecked, kImeOn,
                Says("傍心座標Cy")},
};
// clang-format on

}  // namespace

// Returns a reference, not a copy, because PanelControls stores the address of the row and
// ApplyAccessibleTexts reads through it later. The container's tab order of 0 does not clash with
// the WholeAngle edit, which has 0 too: BuildPanel collects tab stops from the children only.
const ControlDesign& ContainerDesign() {
  return kContainer;
}

// A view of the static array, so it stays valid for the whole run and the addresses of its rows
// can be kept. Moving a row changes which control lies on top where two overlap, as the CheckBox4
// row (239 to 256) and the edit below it (from 253) do, but it leaves the tab order as it is.
std::span<const ControlDesign> ContainerChildren() {
  // Folding hides rows by their position alone. At scale 1 the folded height is 235: the AB line
  // check box ends at 211 + 17 = 228 and stays in view, while the centroid check box starts at 239
  // and drops out. The lowest edit ends at 529 + 14 = 543, within the unfolded height of 560. A
  // row added or moved has to respect both limits.
  return kChildren;
}

}  // namespace panel
