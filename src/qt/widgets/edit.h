#pragma once

#include <QColor>
#include <QLineEdit>
#include <QRawFont>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "toolkit/dispatcher.h"
#include "toolkit/edit.h"
#include "toolkit/events.h"

class QPainter;

namespace qt {

class RepaintPacer;

// A one-line text field with no border of its own and, optionally, a flat frame (one pixel wide at
// scale 1) drawn just inside its rectangle.
//
// The program rewrites many of these fields at every pointer move of a drag. While a field is at
// rest (not focused, nothing selected, no assistive technology listening) and QLineEdit would lay
// the text out as one left-to-right line, the field keeps a text the program sets to itself and
// paints it, exactly as QLineEdit would, without QLineEdit's editing machinery. The text goes to
// QLineEdit before anything but painting needs it there: focus, a key, the mouse, a drop, an input
// method, or an assistive technology starting.
class Edit : public QLineEdit, public toolkit::Edit {
  Q_OBJECT

 public:
  // Runs its event handlers through `dispatcher`, which must outlive it. With a pacer (which must
  // outlive it too), a text set by the program is repainted through it.
  Edit(std::string name, QWidget* parent, const toolkit::Dispatcher& dispatcher,
       RepaintPacer* pacer = nullptr);

  [[nodiscard]] const toolkit::Dispatcher& Dispatch() const { return dispatcher_; }

  // UTF-8: the text the field shows.
  [[nodiscard]] std::string Text() const override;
  void SetText(const std::string& text) override;
  // Hands a text that the field keeps to itself to QLineEdit now.
  void CommitText();
  // Whether the field shows a text that QLineEdit does not hold yet.
  [[nodiscard]] bool HoldsText() const { return held_text_.has_value(); }
  // Paints the field with the text it holds, background and frame included, exactly as it paints
  // itself into its window, with `painter` in the field's own coordinates. False, and nothing
  // painted, when it holds no text or its background lets what lies beneath show through.
  bool PaintHeldField(QPainter& painter);
  // How many times Qt has painted the field into its window: what it shows there may have
  // changed since this last read.
  [[nodiscard]] std::uint64_t QtPaints() const { return qt_paints_; }

  // The colour the background is filled with.
  [[nodiscard]] core::Colour Colour() const override;
  void SetColour(core::Colour colour) override;
  [[nodiscard]] core::Colour FontColour() const override;
  void SetFontColour(core::Colour colour) override;
  // Qt's colours, as the palette gives them.
  [[nodiscard]] QColor QtColour() const;
  [[nodiscard]] QColor QtFontColour() const;
  // Qt's colours, alpha included: a translucent background lets what lies beneath show through.
  void SetColour(const QColor& colour);
  void SetFontColour(const QColor& colour);
  [[nodiscard]] core::Rect Bounds() const override;
  void SetBounds(const core::Rect& bounds) override;
  void SetAccessibleName(const std::string& name) override;
  void SetAccessibleDescription(const std::string& description) override;

  [[nodiscard]] bool HasFlatFrame() const override { return flat_frame_; }
  void SetFlatFrame(bool on) override;

  // Draws the frame, and keeps the text clear of it, at this multiple of its one-pixel width,
  // rounded to whole pixels.
  void SetScale(double scale) override;

  [[nodiscard]] bool InputMethodEnabled() const override;
  void SetInputMethodEnabled(bool on) override;


 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Where QLineEdit puts the first glyph's origin on the baseline of a text, in widget
  // coordinates, and the rectangle it clips the text to.
  struct TextPlacement {
    QPointF baseline_origin;
    QRect clip;
  };
  struct HeldText {
    QString text;
    // Nothing until the text is painted.
    std::optional<TextPlacement> placement;
  };
  // Whether the field can paint the text itself: QLineEdit lays it out as one left-to-right line.
  [[nodiscard]] bool CanHold(const QString& text) const;
  [[nodiscard]] TextPlacement PlaceText(const QString& text) const;
  // The height of the line QLineEdit lays the text out in, from what each character needs alone:
  // that holds where every character is in the field's own font and no ink rises above the
  // font's ascent, which keeps the top of the line where it is. Nothing where it does not hold.
  [[nodiscard]] std::optional<int> LineHeightByCharacter(const QString& text) const;
  // After a change of geometry, font or style: places the held text anew when it is next painted,
  // or hands it to QLineEdit when the field can no longer paint it.
  void PlaceHeldTextAgain();
  [[nodiscard]] bool AtRest() const;
  [[nodiscard]] QString ShownText() const;
  void PaintHeldText(QPainter& painter, HeldText& held);
  void DrawFlatFrame(QPainter& painter) const;
  void RequestRepaint();
  // QLineEdit's setText for a text the program sets, shown from its start; no OnChange of its own.
  void SetLineEditText(const QString& text);

  std::uint64_t qt_paints_ = 0;
  bool flat_frame_ = false;
  int frame_width_ = 1;
  // The text the field paints itself, until it is handed to QLineEdit.
  std::optional<HeldText> held_text_;
  // The field's font as one font file, and the line height each character needs alone (nothing
  // where LineHeightByCharacter cannot use it), until the font changes.
  mutable std::optional<QRawFont> font_;
  mutable std::unordered_map<char16_t, std::optional<int>> line_heights_;
  // While the field itself hands a text to QLineEdit: QLineEdit's change signal is not the user's.
  bool setting_text_ = false;
  const toolkit::Dispatcher& dispatcher_;
  RepaintPacer* pacer_;
};

}  // namespace qt
