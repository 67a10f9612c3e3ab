#pragma once

#include <string>

#include <QWidget>

#include "core/colour.h"
#include "toolkit/component.h"
#include "toolkit/dispatcher.h"
#include "toolkit/widget_events.h"

namespace qt {

// A rectangle with a black outline on its edge pixels (one pixel wide at scale 1), filled with its
// fill colour. It takes every mouse button's press; OnMouseUp runs at the release of any button,
// wherever the pointer is then.
class ColourSwatch : public QWidget, public Component {
  Q_OBJECT

 public:
  // Runs its event handlers through `dispatcher`, which must outlive it.
  ColourSwatch(std::string name, QWidget* parent, const Dispatcher& dispatcher);

  [[nodiscard]] const Dispatcher& Dispatch() const { return dispatcher_; }

  [[nodiscard]] core::Colour FillColour() const { return fill_colour_; }
  void SetFillColour(core::Colour colour);

  // Draws the outline at this multiple of its one-pixel width, rounded to whole pixels.
  void SetScale(double scale);

  MouseButtonHandler OnMouseUp;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  core::Colour fill_colour_ = core::kWhite;
  int outline_width_ = 1;
  const Dispatcher& dispatcher_;
};

}  // namespace qt
