/*
 * Declares a widget that shows one colour inside an outline and offers it through the toolkit's
 * swatch interface, with the fill colour and outline width as its only paint state.
 */
#pragma once

#include <string>

#include <QWidget>

#include "toolkit/colour_swatch.h"
#include "toolkit/dispatcher.h"

namespace qt {

// A colour swatch on a plain QWidget, painted by itself.
class ColourSwatch : public QWidget, public toolkit::ColourSwatch {
  Q_OBJECT

 public:
  // Runs its event handlers through `dispatcher`, which must outlive it.
  ColourSwatch(std::string name, QWidget* parent, const toolkit::Dispatcher& dispatcher);

  [[nodiscard]] const toolkit::Dispatcher& Dispatch() const { return dispatcher_; }
  [[nodiscard]] core::Colour FillColour() const override { return fill_colour_; }
  void SetFillColour(core::Colour colour) override;
  // Changes the outline's thickness only; the widget's size is left to SetBounds.
  void SetScale(double scale) override;
  [[nodiscard]] core::Rect Bounds() const override;
  void SetBounds(const core::Rect& bounds) override;
  void SetAccessibleName(const std::string& name) override;
  void SetAccessibleDescription(const std::string& description) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  core::Colour fill_colour_ = core::kWhite;
  // In whole pixels, and at least 1, since SetScale clamps it; paintEvent draws one nested
  // rectangle per pixel of width.
  int outline_width_ = 1;
  const toolkit::Dispatcher& dispatcher_;
};

}  // namespace qt
