#pragma once

#include <string>

#include <QColor>
#include <QLineEdit>

#include "toolkit/component.h"
#include "toolkit/dispatcher.h"
#include "toolkit/widget_events.h"

namespace toolkit {

// A one-line text field with no border of its own and, optionally, a flat frame (one pixel wide at
// scale 1) drawn just inside its rectangle.
class Edit : public QLineEdit, public Component {
  Q_OBJECT

 public:
  // Runs its event handlers through `dispatcher`, which must outlive it.
  Edit(std::string name, QWidget* parent, const Dispatcher& dispatcher);

  [[nodiscard]] const Dispatcher& Dispatch() const { return dispatcher_; }

  // UTF-8.
  [[nodiscard]] std::string Text() const;
  void SetText(const std::string& text);

  // The colour the background is filled with.
  [[nodiscard]] QColor Colour() const;
  void SetColour(const QColor& colour);
  [[nodiscard]] QColor FontColour() const;
  void SetFontColour(const QColor& colour);

  [[nodiscard]] bool HasFlatFrame() const { return flat_frame_; }
  void SetFlatFrame(bool on);

  // Draws the frame, and keeps the text clear of it, at this multiple of its one-pixel width,
  // rounded to whole pixels.
  void SetScale(double scale);

  [[nodiscard]] bool InputMethodEnabled() const;
  void SetInputMethodEnabled(bool on);

  // Runs on every change of the text, typed or set by the program.
  NotifyHandler OnChange;
  // Runs on a change the user makes (typing, deleting, pasting, undoing), never for SetText.
  NotifyHandler OnEdit;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool flat_frame_ = false;
  int frame_width_ = 1;
  const Dispatcher& dispatcher_;
};

}  // namespace toolkit
