/*
 * Holds the fixed layout of the panel as compile-time data: one ControlDesign for Panel1 and an
 * array for the controls on it, handed out through two accessors. The values in a row are
 * positional and follow the column heading above the array. Row order and tab number are
 * independent: rows run in stacking order, so Edit3 stands far down the array although its tab
 * number is 0. PanelControls looks up Panel1 to Panel4 by literal name, so those names here must
 * match the ones in that class.
 */
#include "panel/panel_design.h"

#include <array>

namespace panel {

namespace {

using Kind = toolkit::ComponentKind;
// Rows are positional and all of these flags are plain bools, so the compiler accepts one in
// another's column; only the constant's name shows that a value is misplaced. This one goes to
// Panel1, the three shapes and the edits other than Edit9 and Edit10.
constexpr bool kFramed = true;
// Used by the labels, the check boxes, the three small panels, and Edit9 and Edit10. Those two
// edits also share the kLightGrey text of Label11, which stands beside them at the same top, 47.
constexpr bool kNoFrame = false;
// A tab stop also needs its tab number in the same row. The array's numbers run from 0 to 39
// without gap or repeat, so inserting a control in the middle means renumbering those after it.
// They follow the panel, not the rows: Edit3 and Edit1 at top 29 have 0 and 1, then zah0x and
// zah0y at top 65 have 2 and 3.
constexpr bool kTabStop = true;
// A tab number alone does not make a tab stop. Labels and shapes pair this flag with kNoTabOrder,
// but Panel3, Panel2 and Panel4 hold the numbers 16, 17 and 18, which must stay reserved for them
// in the sequence. Panel1's own 0 is not part of that sequence, so it does not clash with Edit3.
constexpr bool kNoTabStop = false;
// Set for CheckBox1 alone, which makes it the one option that is on in the design.
constexpr bool kChecked = true;
// Also fills the column for kinds that have no check mark, such as labels and edits, so it carries
// meaning only in a CheckBox row.
constexpr bool kUnchecked = false;
// The value of Panel1 and of each child except the six zah edits, including kinds that take no
// typing.
constexpr bool kImeOn = true;
// Set for the six zah edits only. They are also the only rows with a kClWindow background, so a
// new field of that sort needs both values.
constexpr bool kImeOff = false;
// Goes with the edits and check boxes, the same rows that are tab stops.
constexpr DesignCursor kDefault = DesignCursor::Default;
// Used by the labels only, which name it outright instead of taking DesignCursor::Default.
constexpr DesignCursor kArrow = DesignCursor::Arrow;
// Marks the three shapes and the small panels Panel2, Panel3 and Panel4. Panel1 differs from them
// and spells out DesignCursor::SizeAll in its own record.
constexpr DesignCursor kHand = DesignCursor::HandPoint;

// clang-format off
constexpr ControlDesign kPanel1{
  "Panel1", Kind::Panel, 8, 8, 178, 561, "", kClWindowText, kCl3DLight, kFramed, 0, kNoTabStop,
  DesignCursor::SizeAll, kUnchecked, kImeOn};

// In stacking order, bottom to top. Only the edits and check boxes are tab stops.
constexpr std::array kChildren = {
  //            name        kind            left top  w    h   text                        font colour    background     frame     tab  tab stop    cursor    checked     ime
  ControlDesign{"Label1",    Kind::Label,    8,   31,  24,  13, "角度",                     kClWindowText, kParentColour, kNoFrame, kNoTabOrder, kNoTabStop, kArrow, kUnchecked, kImeOn},
  ControlDesign{"Label2",    Kind::Label,    8,   67,  32,  13, "座標O",                    kClWindowText, kParentColour, kNoFrame, kNoTabOrder, kNoTabStop, kArrow, kUnchecked, kImeOn},
  ControlDesign{"Label3",    Kind::Label,    8,   84,  31,  13, "座標A",                    kClWindowText, kParentColour, kNoFrame, kNoTabOrder, kNoTabStop, kArrow, kUnchecked, kImeOn},
  ControlDesign{"Label4",    Kind::Label,    8,   101, 30,  13, "座標B",                    kClWindowText, kParentColour, kNoFrame, kNoTabOrder, kNoTabStop, kArrow, kUnchecked, kImeOn},
  ControlDesign{"Label5",    Kind::Label,    8,   120, 39,  13, "距離OA",                   kClWindowText, kParentColour, kNoFrame, kNoTabOrder, kNoTabStop, kArrow, kUnchecked, kImeOn},
  ControlDesign{"Label6",    Kind::Label,    8,   137, 38,  13, "距離OB",                   kClWindowText, kParentColour, kNoFrame, kNoTabOrder, kNoTabStop, kArrow, kUnchecked, kImeOn},
  ControlDesign{"Label7",    Kind::Label,    8,   154, 37,  13, "距離AB",                   kClWindowText, kParentColour, kNoFrame, kNoTabOrder, kNoTabStop, kArrow, kUnchecked, kImeOn},
  ControlDesign{"Label8",    Kind::Label,    8,   173, 34,  13, "線の色",                   kClWindowText, kParentColour, kNoFrame, kNoTabOrder, kNoTabStop, kArrow, kUnchecked, kImeOn},
  ControlDesign{"Shape1",    Kind::Shape,    43,  173, 21,  13, "",                         kClWindowText, kParentColour, kFramed,  kNoTabOrder, kNoTabStop, kHand,  kUnchecked, kImeOn},
  ControlDesign{"Label9",    Kind::Label,    8,   192, 46,  13, "十字の色",                 kClWindowText, kParentColour, kNoFrame, kNoTabOrder, kNoTabStop, kArrow, kUnchecked, kImeOn},
  ControlDesign{"Shape2",    Kind::Shape,    55,  192, 21,  13, "",                         kClWindowText, kParentColour, kFramed,  kNoTabOrder, kNoTabStop, kHand,  kUnchecked, kImeOn},
  ControlDesign{"Shape3",    Kind::Shape,    152, 173, 21,  13, "",                         kClWindowText, kParentColour, kFramed,  kNoTabOrder, kNoTabStop, kHand,  kUnchecked, kImeOn},
  ControlDesign{"Label10",   Kind::Label,    70,  173, 82,  13, "水平垂直時の色",           kClWindowText, kParentColour, kNoFrame, kNoTabOrder, kNoTabStop, kArrow, kUnchecked, kImeOn},
  ControlDesign{"Label11",   Kind::Label,    2,   47,  46,  13, "360-角度",                 kLightGrey,    kParentColour, kNoFrame, kNoTabOrder, kNoTabStop, kArrow, kUnchecked, kImeOn},
  ControlDesign{"Edit1",     Kind::Edit,     88,  29,  84,  15, "0",                        kClWindowText, kCl3DLight,    kFramed,  1,  kTabStop,   kDefault, kUnchecked, kImeOn},
  ControlDesign{"zah0x",     Kind::Edit,     54,  65,  37,  15, "0",                        kClWindowText, kClWindow,     kFramed,  2,  kTabStop,   kDefault, kUnchecked, kImeOff},
  ControlDesign{"zah1x",     Kind::Edit,     54,  82,  37,  15, "0",                        kClWindowText, kClWindow,     kFramed,  4,  kTabStop,   kDefault, kUnchecked, kImeOff},
  ControlDesign{"zah2x",     Kind::Edit,     54,  99,  37,  15, "0",                        kClWindowText, kClWindow,     kFramed,  6,  kTabStop,   kDefault, kUnchecked, kImeOff},
  ControlDesign{"Edit5",     Kind::Edit,     88,  118, 84,  15, "0",                        kClWindowText, kCl3DLight,    kFramed,  9,  kTabStop,   kDefault, kUnchecked, kImeOn},
  ControlDesign{"Edit6",     Kind::Edit,     88,  135, 84,  15, "0",                        kClWindowText, kCl3DLight,    kFramed,  11, kTabStop,   kDefault, kUnchecked, kImeOn},
  ControlDesign{"Edit2",     Kind::Edit,     88,  152, 84,  15, "0",                        kClWindowText, kCl3DLight,    kFramed,  13, kTabStop,   kDefault, kUnchecked, kImeOn},
  ControlDesign{"CheckBox1", Kind::CheckBox, 90,  191, 83,  17, "常に最前面",               kClWindowText, kParentColour, kNoFrame, 14, kTabStop,   kDefault, kChecked,   kImeOn},
  ControlDesign{"zah0y",     Kind::Edit,     97,  65,  37,  15, "0",                        kClWindowText, kClWindow,     kFramed,  3,  kTabStop,   kDefault, kUnchecked, kImeOff},
  ControlDesign{"zah1y",     Kind::Edit,     97,  82,  37,  15, "0",                        kClWindowText, kClWindow,     kFramed,  5,  kTabStop,   kDefault, kUnchecked, kImeOff},
  ControlDesign{"zah2y",     Kind::Edit,     97,  99,  37,  15, "0",                        kClWindowText, kClWindow,     kFramed,  7,  kTabStop,   kDefault, kUnchecked, kImeOff},
  ControlDesign{"CheckBox2", Kind::CheckBox, 8,   211, 83,  17, "AB線を表示",               kClWindowText, kParentColour, kNoFrame, 15, kTabStop,   kDefault, kUnchecked, kImeOn},
  ControlDesign{"Edit3",     Kind::Edit,     54,  29,  28,  15, "0",                        kClWindowText, kCl3DLight,    kFramed,  0,  kTabStop,   kDefault, kUnchecked, kImeOn},
  ControlDesign{"Edit4",     Kind::Edit,     54,  118, 28,  15, "0",                        kClWindowText, kCl3DLight,    kFramed,  8,  kTabStop,   kDefault, kUnchecked, kImeOn},
  ControlDesign{"Edit7",     Kind::Edit,     54,  135, 28,  15, "0",                        kClWindowText, kCl3DLight,    kFramed,  10, kTabStop,   kDefault, kUnchecked, kImeOn},
  ControlDesign{"Edit8",     Kind::Edit,     54,  152, 28,  15, "0",                        kClWindowText, kCl3DLight,    kFramed,  12, kTabStop,   kDefault, kUnchecked, kImeOn},
  ControlDesign{"Panel3",    Kind::Panel,    126, 3,   20,  20, "?",                        kClWindowText, kParentColour, kNoFrame, 16, kNoTabStop, kHand,  kUnchecked, kImeOn},
  ControlDesign{"Panel2",    Kind::Panel,    152, 3,   20,  20, "x",                        kClWindowText, kParentColour, kNoFrame, 17, kNoTabStop, kHand,  kUnchecked, kImeOn},
  ControlDesign{"Panel4",    Kind::Panel,    152, 214, 20,  20, "▼",                        kClWindowText, kParentColour, kNoFrame, 18, kNoTabStop, kHand,  kUnchecked, kImeOn},
  ControlDesign{"Edit9",     Kind::Edit,     54,  47,  28,  15, "0",                        kLightGrey,    kCl3DLight,    kNoFrame, 19, kTabStop,   kDefault, kUnchecked, kImeOn},
  ControlDesign{"Edit10",    Kind::Edit,     88,  47,  84,  15, "0",                        kLightGrey,    kCl3DLight,    kNoFrame, 20, kTabStop,   kDefault, kUnchecked, kImeOn},
  ControlDesign{"CheckBox3", Kind::CheckBox, 8,   288, 158, 17, "内心座標、内接円の表示",   kClWindowText, kParentColour, kNoFrame, 21, kTabStop,   kDefault, kUnchecked, kImeOn},
  ControlDesign{"Edit11",    Kind::Edit,     8,   302, 158, 14, "内心座標x",                kClGray,       kParentColour, kFramed,  22, kTabStop,   kDefault, kUnchecked, kImeOn},
  ControlDesign{"Edit12",    Kind::Edit,     8,   315, 158, 14, "内心座標y",                kClGray,       kParentColour, kFramed,  23, kTabStop,   kDefault, kUnchecked, kImeOn},
  ControlDesign{"CheckBox4", Kind::CheckBox, 8,   239, 158, 17, "重心座標の表示",           kClWindowText, kParentColour, kNoFrame, 24, kTabStop,   kDefault, kUnchecked, kImeOn},
  ControlDesign{"Edit13",    Kind::Edit,     8,   253, 158, 14, "重心座標x",                kClGray,       kParentColour, kFramed,  25, kTabStop,   kDefault, kUnchecked, kImeOn},
  ControlDesign{"Edit14",    Kind::Edit,     8,   266, 158, 14, "重心座標y",                kClGray,       kParentColour, kFramed,  26, kTabStop,   kDefault, kUnchecked, kImeOn},
  ControlDesign{"CheckBox5", Kind::CheckBox, 8,   336, 158, 17, "外心座標、外接円の表示",   kClWindowText, kParentColour, kNoFrame, 27, kTabStop,   kDefault, kUnchecked, kImeOn},
  ControlDesign{"Edit15",    Kind::Edit,     8,   352, 158, 14, "外心座標x",                kClGray,       kParentColour, kFramed,  28, kTabStop,   kDefault, kUnchecked, kImeOn},
  ControlDesign{"Edit16",    Kind::Edit,     8,   365, 158, 14, "外心座標y",                kClGray,       kParentColour, kFramed,  29, kTabStop,   kDefault, kUnchecked, kImeOn},
  ControlDesign{"Edit17",    Kind::Edit,     8,   416, 158, 14, "垂心座標y",                kClGray,       kParentColour, kFramed,  30, kTabStop,   kDefault, kUnchecked, kImeOn},
  ControlDesign{"Edit18",    Kind::Edit,     8,   403, 158, 14, "垂心座標x",                kClGray,       kParentColour, kFramed,  31, kTabStop,   kDefault, kUnchecked, kImeOn},
  ControlDesign{"CheckBox6", Kind::CheckBox, 8,   385, 158, 17, "垂心座標の表示",           kClWindowText, kParentColour, kNoFrame, 32, kTabStop,   kDefault, kUnchecked, kImeOn},
  ControlDesign{"CheckBox7", Kind::CheckBox, 8,   434, 158, 17, "傍心座標、傍接円の表示",   kClWindowText, kParentColour, kNoFrame, 33, kTabStop,   kDefault, kUnchecked, kImeOn},
  ControlDesign{"Edit19",    Kind::Edit,     8,   450, 158, 14, "傍心座標x",                kClGray,       kParentColour, kFramed,  34, kTabStop,   kDefault, kUnchecked, kImeOn},
  ControlDesign{"Edit20",    Kind::Edit,     8,   463, 158, 14, "傍心座標y",                kClGray,       kParentColour, kFramed,  35, kTabStop,   kDefault, kUnchecked, kImeOn},
  ControlDesign{"Edit21",    Kind::Edit,     8,   483, 158, 14, "傍心座標x",                kClGray,       kParentColour, kFramed,  36, kTabStop,   kDefault, kUnchecked, kImeOn},
  ControlDesign{"Edit22",    Kind::Edit,     8,   496, 158, 14, "傍心座標y",                kClGray,       kParentColour, kFramed,  37, kTabStop,   kDefault, kUnchecked, kImeOn},
  ControlDesign{"Edit23",    Kind::Edit,     8,   516, 158, 14, "傍心座標x",                kClGray,       kParentColour, kFramed,  38, kTabStop,   kDefault, kUnchecked, kImeOn},
  ControlDesign{"Edit24",    Kind::Edit,     8,   529, 158, 14, "傍心座標y",                kClGray,       kParentColour, kFramed,  39, kTabStop,   kDefault, kUnchecked, kImeOn},
};
// clang-format on

}  // namespace

// Panel1 is not among the children, so laying out the whole panel takes this record as well as
// Panel1Children(). The reference is to a constant with static storage and stays valid for the
// whole run. The size of 178 by 561 has to enclose the children: Shape3 reaches furthest right at
// 152 + 21 = 173, and Edit24 lowest at 529 + 14 = 543.
const ControlDesign& Panel1Design() {
  return kPanel1;
}

// The span points into the static array, so nothing is copied, and its length follows the number
// of rows. The order must be kept, because some neighbours overlap and the later row lies on top.
// CheckBox3 ends at 288 + 17 = 305 and Edit11 starts at 302, so Edit11 covers the shared 3 units.
// Edit18 ends at 403 + 14 = 417 and, coming after Edit17, covers its first unit at 416.
std::span<const ControlDesign> Panel1Children() {
  return kChildren;
}

}  // namespace panel
