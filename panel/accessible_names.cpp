/*
 * Holds the spoken name, description and role of the panel's controls in one constant table, and
 * puts the names and descriptions on the widgets. AccessibleTexts exposes the whole table,
 * FindAccessibleText looks up one entry by component name, and ApplyAccessibleTexts walks the
 * table and matches each entry to its widget. Roles are not set on widgets here: they are only
 * data in the table, and ApplyAccessibleTexts calls InstallAccessibleButtons before it touches any
 * widget. The table lasts as long as the program, so the spans and pointers handed out stay valid.
 */
#include "panel/accessible_names.h"

#include <algorithm>
#include <array>

#include <QString>
#include <QWidget>

#include "panel/accessible_buttons.h"

namespace panel {

namespace {

using Role = AccessibleRole;

// Shared by the x and y edits of point O, zah0x and zah0y; only their names tell the axes apart.
constexpr std::string_view kMovesO = "値を入力すると点Oが移動します";
// For zah1x and zah1y: the digits 0, 1 and 2 in the component names stand for points O, A and B.
constexpr std::string_view kMovesA = "値を入力すると点Aが移動します";
constexpr std::string_view kMovesB = "値を入力すると点Bが移動します";
// Shared by the three colour swatches, Shape1 to Shape3, which all have the Button role because
// they react to a click.
constexpr std::string_view kPicksColour = "クリックすると色を選べます";

// clang-format off
constexpr std::array kTexts = {
  AccessibleText{"Panel1",    "Vantor パネル",          "",                                   Role::Pane},
  AccessibleText{"Label1",    "角度",                   "",                                   Role::Inherited},
  AccessibleText{"Label2",    "座標O",                  "",                                   Role::Inherited},
  AccessibleText{"Label3",    "座標A",                  "",                                   Role::Inherited},
  AccessibleText{"Label4",    "座標B",                  "",                                   Role::Inherited},
  AccessibleText{"Label5",    "距離OA",                 "",                                   Role::Inherited},
  AccessibleText{"Label6",    "距離OB",                 "",                                   Role::Inherited},
  AccessibleText{"Label7",    "距離AB",                 "",                                   Role::Inherited},
  AccessibleText{"Label8",    "線の色",                 "",                                   Role::Inherited},
  AccessibleText{"Shape1",    "線の色の見本",           kPicksColour,                         Role::Button},
  AccessibleText{"Label9",    "十字の色",               "",                                   Role::Inherited},
  AccessibleText{"Shape2",    "十字の色の見本",         kPicksColour,                         Role::Button},
  AccessibleText{"Shape3",    "水平垂直時の色の見本",   kPicksColour,                         Role::Button},
  AccessibleText{"Label10",   "水平垂直時の色",         "",                                   Role::Inherited},
  AccessibleText{"Label11",   "360-角度",               "",                                   Role::Inherited},
  AccessibleText{"Edit1",     "角度（度）",             "",                                   Role::Inherited},
  AccessibleText{"zah0x",     "座標O x",                kMovesO,                              Role::Inherited},
  AccessibleText{"zah1x",     "座標A x",                kMovesA,                              Role::Inherited},
  AccessibleText{"zah2x",     "座標B x",                kMovesB,                              Role::Inherited},
  AccessibleText{"Edit5",     "距離OA（ピクセル）",     "",                                   Role::Inherited},
  AccessibleText{"Edit6",     "距離OB（ピクセル）",     "",                                   Role::Inherited},
  AccessibleText{"Edit2",     "距離AB（ピクセル）",     "",                                   Role::Inherited},
  AccessibleText{"CheckBox1", "常に最前面",             "",                                   Role::Inherited},
  AccessibleText{"zah0y",     "座標O y",                kMovesO,                              Role::Inherited},
  AccessibleText{"zah1y",     "座標A y",                kMovesA,                              Role::Inherited},
  AccessibleText{"zah2y",     "座標B y",                kMovesB,                              Role::Inherited},
  AccessibleText{"CheckBox2", "AB線を表示",             "",                                   Role::Inherited},
  AccessibleText{"Edit3",     "角度（整数、度）",       "",                                   Role::Inherited},
  AccessibleText{"Edit4",     "距離OA（整数、ピクセル）", "",                                 Role::Inherited},
  AccessibleText{"Edit7",     "距離OB（整数、ピクセル）", "",                                 Role::Inherited},
  AccessibleText{"Edit8",     "距離AB（整数、ピクセル）", "",                                 Role::Inherited},
  AccessibleText{"Panel3",    "ヘルプ",                 "ヘルプを表示します",                 Role::Button},
  AccessibleText{"Panel2",    "閉じる",                 "確認の後、プログラムを終了します",   Role::Button},
  AccessibleText{"Panel4",    "折りたたみ",             "パネル下半分の表示を切り替えます",   Role::FoldButton},
  AccessibleText{"Edit9",     "360-角度（整数、度）",   "",                                   Role::Inherited},
  AccessibleText{"Edit10",    "360-角度（度）",         "",                                   Role::Inherited},
  AccessibleText{"CheckBox3", "内心座標、内接円の表示", "",                                   Role::Inherited},
  AccessibleText{"Edit11",    "内心座標x",              "",                                   Role::Inherited},
  AccessibleText{"Edit12",    "内心座標y",              "",                                   Role::Inherited},
  AccessibleText{"CheckBox4", "重心座標の表示",         "",                                   Role::Inherited},
  AccessibleText{"Edit13",    "重心座標x",              "",                                   Role::Inherited},
  AccessibleText{"Edit14",    "重心座標y",              "",                                   Role::Inherited},
  AccessibleText{"CheckBox5", "外心座標、外接円の表示", "",                                   Role::Inherited},
  AccessibleText{"Edit15",    "外心座標x",              "",                                   Role::Inherited},
  AccessibleText{"Edit16",    "外心座標y",              "",                                   Role::Inherited},
  AccessibleText{"Edit17",    "垂心座標y",              "",                                   Role::Inherited},
  AccessibleText{"Edit18",    "垂心座標x",              "",                                   Role::Inherited},
  AccessibleText{"CheckBox6", "垂心座標の表示",         "",                                   Role::Inherited},
  AccessibleText{"CheckBox7", "傍心座標、傍接円の表示", "",                                   Role::Inherited},
  // The three excentres carry the letters that their readouts show once refreshed.
  AccessibleText{"Edit19",    "傍心座標Ax",             "",                                   Role::Inherited},
  AccessibleText{"Edit20",    "傍心座標Ay",             "",                                   Role::Inherited},
  AccessibleText{"Edit21",    "傍心座標Bx",             "",                                   Role::Inherited},
  AccessibleText{"Edit22",    "傍心座標By",             "",                                   Role::Inherited},
  AccessibleText{"Edit23",    "傍心座標Cx",             "",                                   Role::Inherited},
  AccessibleText{"Edit24",    "傍心座標Cy",             "",                                   Role::Inherited},
};
// clang-format on

QString FromUtf8(std::string_view text) {
  // Passes the length explicitly, because a string_view need not end in a null character. The
  // table's Japanese text is decoded as UTF-8 here, so its literals must be stored in that
  // encoding. An empty view gives an empty string.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The span refers to kTexts itself and copies nothing, so callers see the entries in the order
// written above and cannot change them.
std::span<const AccessibleText> AccessibleTexts() {
  return kTexts;
}

// Matches the whole component name, case included, so "Edit1" does not find "Edit10". The result
// points into kTexts: the caller must not free it, and may keep it for the life of the program.
const AccessibleText* FindAccessibleText(std::string_view control) {
  // Searches linearly from the front and compares only the control member of each entry, so if a
  // name were listed twice the first entry would win.
  const auto* found = std::ranges::find(kTexts, control, &AccessibleText::control);
  // The end position lies one past the last entry and must not be dereferenced, so a failed search
  // is turned into nullptr for callers to test.
  return found == kTexts.end() ? nullptr : found;
}

// Works from the table, not from the widgets: a control without an entry keeps whatever Qt reports
// for it. Calling it again sets the same texts, so a second call is harmless.
void ApplyAccessibleTexts(const PanelControls& controls) {
  // Before any name is set: setting one may already make Qt build the control's interface.
  InstallAccessibleButtons();
  for (const AccessibleText& text : kTexts) {
    // The component name is the only link between an entry and its widget, so renaming a control
    // means changing its entry too.
    QWidget* widget = controls.Widget(text.control);
    // An entry whose control is not there is skipped, and the remaining entries are still applied.
    if (widget == nullptr) continue;
    // Changes only what assistive technology is told; the text the widget draws stays the same.
    widget->setAccessibleName(FromUtf8(text.name));
    // Set even when the entry's description is empty, which clears any description the widget had
    // before.
    widget->setAccessibleDescription(FromUtf8(text.description));
  }
}

}  // namespace panel
