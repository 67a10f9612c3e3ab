/*
 * Checks that an Edit which holds back a text set by the program looks and behaves as if QLineEdit
 * had it. SetText may keep the text in the field, where Text returns it and HoldsText reports it;
 * CommitText, a mouse press, focus or active accessibility passes it on to QLineEdit's own text().
 * One test compares a holding field with a committed one pixel by pixel, and the others follow a
 * single field through what ends the holding or rules it out.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/dispatcher.h"
#include "qt/widgets/edit.h"

namespace qt {
namespace {

// Two fields side by side on one parent, set up alike: the first keeps a text that the program
// sets to itself, the second hands it to QLineEdit at once.
struct FieldPair {
  QWidget parent;
  toolkit::Dispatcher dispatcher;
  // Both fields are children of `parent`, which deletes them.
  Edit* held;
  Edit* committed;

  FieldPair(const QFont& font, QSize size, bool framed, double scale) {
    parent.setFont(font);
    // Room for two fields and a gap of 10: at a width of 84 the second starts at 94 and the parent
    // is 178 wide.
    parent.resize(2 * size.width() + 10, size.height());
    held = Make(framed, scale, QRect(QPoint(0, 0), size));
    committed = Make(framed, scale, QRect(QPoint(size.width() + 10, 0), size));
    // Shown last, because a child added to a parent that is already visible stays hidden until it
    // is shown itself.
    parent.show();
  }

  Edit* Make(bool framed, double scale, QRect place) {
    auto* edit = new Edit("field", &parent, dispatcher);
    edit->setGeometry(place);
    edit->SetColour(QColor(0xe3, 0xe3, 0xe3));
    edit->SetFontColour(QColor(0x80, 0x80, 0x80));
    edit->SetFlatFrame(framed);
    edit->SetScale(scale);
    return edit;
  }

  void Set(const std::string& text) {
    held->SetText(text);
    committed->SetText(text);
    committed->CommitText();
  }
};

// Converting to one format lets == on the images compare nothing but pixels.
QImage Painted(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A size in pixels, unlike one in points, does not change with the screen's resolution.
QFont PixelFont(const char* family, int pixels) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  return font;
}

TEST(EditTest, AHeldTextLooksAsQLineEditPaintsIt) {
  // Numbers that fit, numbers cut at the right edge, a label in Japanese before a number (in a
  // font that has it and in one that falls back for it), ink above the ascent and below the
  // descent, and nothing.
  const std::vector<std::string> texts = {"0",
                                          "279",
                                          "-2506.45",
                                          "399.801200598497",
                                          "1,5",
                                          "12 mm",
                                          "垂心座標x583.999999999986",
                                          "Ågjy|(",
                                          "_,;gq",
                                          ""};
  struct Look {
    const char* family;
    int pixels;
    QSize size;
    bool framed;
    double scale;
  };
  // At 28 pixels wide the second look cuts off the longer numbers. The fourth is the first at
  // twice the scale, with font and field doubled to match.
  const std::vector<Look> looks = {{"IPAGothic", 11, {84, 15}, true, 1},
                                   {"IPAGothic", 11, {28, 15}, false, 1},
                                   {"DejaVu Sans", 11, {158, 14}, true, 1},
                                   {"IPAGothic", 22, {168, 30}, true, 2},
                                   {"DejaVu Sans", 17, {126, 22}, true, 1.5}};
  for (const Look& look : looks) {
    FieldPair fields(PixelFont(look.family, look.pixels), look.size, look.framed, look.scale);
    // The field before any text, taken anew for each look since font, size and frame change it.
    const QImage empty = Painted(*fields.committed);
    for (const std::string& text : texts) {
      SCOPED_TRACE(std::string(look.family) + " " + std::to_string(look.pixels) + "px, \"" + text +
                   "\"");
      fields.Set(text);
      // Without these two checks both fields might be painting the same way, and equal images
      // would prove nothing.
      ASSERT_TRUE(fields.held->HoldsText());
      ASSERT_FALSE(fields.committed->HoldsText());
      const QImage held = Painted(*fields.held);
      EXPECT_EQ(held, Painted(*fields.committed));
      // Guards against two fields that match because both are blank: only the empty text may look
      // like the empty field.
      EXPECT_EQ(held == empty, text.empty()) << "the text is drawn";
    }
  }
}

TEST(EditTest, TheTextReachesQLineEditBeforeTheUserOrAScreenReaderNeedsIt) {
  FieldPair fields(PixelFont("IPAGothic", 11), {84, 15}, true, 1);
  fields.parent.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fields.parent));
  // Focus goes to the other field, since a focused field does not hold its text. The window has to
  // be active for focus to take effect.
  fields.committed->setFocus();
  Edit& edit = *fields.held;
  std::vector<std::string> changes;
  // Records the text as it stands at each report, so a report that comes before the new text is in
  // place would show.
  edit.OnChange = [&](toolkit::Component& sender) { changes.push_back(dynamic_cast<Edit&>(sender).Text()); };
  edit.SetText("12");
  EXPECT_TRUE(edit.HoldsText());
  EXPECT_EQ(edit.Text(), "12");

  // QLineEdit places its cursor by its own text, so the press has to find "12" there already.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(40, 7), edit.mapToGlobal(QPointF(40, 7)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&edit, &press);
  EXPECT_FALSE(edit.HoldsText());
  EXPECT_EQ(edit.text(), "12");

  edit.clearFocus();
  edit.SetText("7");
  ASSERT_TRUE(edit.HoldsText());
  edit.setFocus();
  EXPECT_FALSE(edit.HoldsText());
  // End puts the cursor behind the "7", so typing "3" gives "73" wherever the cursor was before.
  QTest::keyClick(&edit, Qt::Key_End);
  QTest::keyClicks(&edit, "3");
  EXPECT_EQ(edit.text(), "73");
  // Focused, the field hands every text to QLineEdit at once.
  edit.SetText("5");
  EXPECT_FALSE(edit.HoldsText());

  edit.clearFocus();
  edit.SetText("8");
  ASSERT_TRUE(edit.HoldsText());
  QAccessible::setActive(true);
  EXPECT_FALSE(edit.HoldsText()) << "an assistive technology reads QLineEdit's text";
  EXPECT_EQ(edit.text(), "8");
  // The switch is global to the process; left on, it would keep fields in later tests from holding
  // text.
  QAccessible::setActive(false);

  // Four calls of SetText and one typed key make five reports; the press, the focus and the
  // accessibility switch add none.
  EXPECT_EQ(changes, (std::vector<std::string>{"12", "7", "73", "5", "8"}))
      << "one report for each change, none for handing the text over";
}

TEST(EditTest, QLineEditKeepsNoUndoHistoryBeneathATextTheProgramSets) {
  FieldPair fields(PixelFont("DejaVu Sans", 11), {84, 15}, true, 1);
  Edit& edit = *fields.held;
  edit.SetText("12");
  ASSERT_TRUE(edit.HoldsText());
  // An edit made on QLineEdit directly, with no event: the field stays at rest.
  edit.selectAll();
  edit.insert(QStringLiteral("345"));
  // Makes sure there is a history to lose; otherwise the checks below would pass without testing
  // anything.
  ASSERT_TRUE(edit.isUndoAvailable());

  // Holding "6" would leave the undo steps of "345" beneath it, and an undo could bring back a
  // text the program has replaced.
  edit.SetText("6");
  EXPECT_FALSE(edit.HoldsText()) << "the text goes to QLineEdit, which drops its history";
  EXPECT_EQ(edit.text(), "6");
  EXPECT_FALSE(edit.isUndoAvailable());
  EXPECT_FALSE(edit.isRedoAvailable());
  edit.SetText("7");
  EXPECT_TRUE(edit.HoldsText()) << "with no history left, the next text is held";
  EXPECT_EQ(edit.Text(), "7");
}

TEST(EditTest, ATextQLineEditLaysOutOtherwiseGoesStraightToIt) {
  FieldPair fields(PixelFont("DejaVu Sans", 11), {84, 15}, true, 1);
  // Arabic-Indic digits, a Hebrew letter after Latin ones, and a tab: right-to-left text and
  // control characters need more than glyphs drawn in a row.
  for (const char* text : {"\u0661\u066b\u0665", "abc\u05d0", "a\tb"}) {
    SCOPED_TRACE(text);
    fields.held->SetText(text);
    EXPECT_FALSE(fields.held->HoldsText());
    EXPECT_EQ(fields.held->text().toStdString(), text);
  }
}

}  // namespace
}  // namespace qt
