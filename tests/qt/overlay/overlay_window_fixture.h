/*
 * Builds a small overlay window out of test doubles and four paint boxes, then lets tests drive it
 * with synthetic mouse events and compare its pixels with an independent painting. Set-up paints
 * and shows the window once, then clears what that recorded, so a test starts from an empty log
 * and a zero paint count. Input goes through Qt's own event delivery to the form, and the boxes'
 * handlers append what reaches them to a shared log. Expected frames come from running the same
 * paint handlers on a fresh image, so they follow whatever a test has since moved or replaced.
 */
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/colour.h"
#include "platform/monitor.h"
#include "qt/overlay/image_views.h"
#include "qt/overlay/overlay_window.h"
#include "raster/image.h"
#include "raster/raster_canvas.h"
#include "tests/doubles/platform_doubles.h"

namespace qt {

// The non-key pixels of a frame as Qt sees it (the window's back buffer), row by row.
inline std::vector<bool> NonKeyPixels(const QImage& frame) {
  // Pixel (x, y) lands at index y * width + x; for a frame 200 wide, (57, 62) is entry 12457.
  std::vector<bool> pixels;
  for (int y = 0; y < frame.height(); ++y) {
    // Rows are fetched one by one, so padding between them cannot matter; the comparison takes in
    // all 32 bits, alpha included.
    const auto* row = reinterpret_cast<const std::uint32_t*>(frame.constScanLine(y));
    for (int x = 0; x < frame.width(); ++x) pixels.push_back(row[x] != core::kKeyPixel);
  }
  return pixels;
}

inline const char* ButtonName(toolkit::MouseButton button) {
  switch (button) {
    case toolkit::MouseButton::Left:
      return "Left";
    case toolkit::MouseButton::Right:
      return "Right";
    case toolkit::MouseButton::Middle:
      return "Middle";
    default:
      return "Other";
  }
}

// A cross whose strokes meet at (7, 7) in the box's own coordinates, leaving the rest of the
// square in the key colour. For a box at (55, 55) the centre is (62, 62) in the window.
inline void DrawGlyph(raster::Canvas& canvas, core::Colour colour) {
  canvas.SetPenColour(colour);
  canvas.MoveTo(0, 7);
  canvas.LineTo(14, 7);
  canvas.MoveTo(7, 0);
  canvas.LineTo(7, 14);
}

// A 200 x 150 overlay like the real one: the background paint box with a line from `line_from` to
// `line_to`, and the markers B, O, A above it, each logging its events.
class OverlayWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    surface.Width = 200;
    surface.Height = 150;
    surface.OnPaint = [this](raster::Canvas& canvas) {
      ++surface_paints;
      canvas.SetPenColour(core::kRed);
      canvas.MoveTo(line_from.x(), line_from.y());
      canvas.LineTo(line_to.x(), line_to.y());
    };
    // P0 and P1 overlap on purpose: their strokes cross at (57, 62) and (62, 57), which makes the
    // stacking order visible.
    Place(p2, 120, 30, core::kBlack);
    Place(p0, 50, 50, core::kLime);
    Place(p1, 55, 55, core::kAqua);
    form = std::make_unique<OverlayWindow>(dispatcher, window_system);
    form->SetMonitor(&monitor);
    // Boxes are added from bottom to top; Reference() must walk them in the same order.
    for (toolkit::PaintBox* box : {&surface, &p2, &p0, &p1}) {
      Log(*box);
      form->AddPaintBox(*box);
    }
    form->ShowOverlay();
    // Events still queued from showing the window run here, before the log and the counter are
    // reset.
    QCoreApplication::processEvents();
    log.clear();
    surface_paints = 0;
  }

  void Place(toolkit::PaintBox& box, int left, int top, core::Colour colour) {
    box.Left = left;
    box.Top = top;
    box.Width = 14;
    box.Height = 14;
    box.OnPaint = [colour](raster::Canvas& canvas) { DrawGlyph(canvas, colour); };
  }

  // Coordinates are logged relative to the box: a press at (127, 33) on P2, placed at (120, 30),
  // reads "7 3".
  void Log(toolkit::PaintBox& box) {
    box.OnMouseDown = [this](toolkit::Component& sender, toolkit::MouseButton button, int x, int y) {
      log.push_back("down " + sender.Name() + " " + ButtonName(button) + " " + std::to_string(x) +
                    " " + std::to_string(y));
    };
    box.OnMouseMove = [this](toolkit::Component& sender, int x, int y) {
      log.push_back("move " + sender.Name() + " " + std::to_string(x) + " " + std::to_string(y));
    };
    box.OnMouseUp = [this](toolkit::Component& sender, toolkit::MouseButton button, int x, int y) {
      log.push_back("up " + sender.Name() + " " + ButtonName(button) + " " + std::to_string(x) +
                    " " + std::to_string(y));
    };
    box.OnMouseEnter = [this](toolkit::Component& sender) { log.push_back("enter " + sender.Name()); };
    box.OnMouseLeave = [this](toolkit::Component& sender) { log.push_back("leave " + sender.Name()); };
  }

  // Delivery is synchronous, so the handlers have run on return. `held` is the state after the
  // event: a press includes its own button, a release leaves it out.
  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), form->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(form.get(), &event);
  }
  void Press(QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    Mouse(QEvent::MouseButtonPress, at, button, held);
  }
  void Move(QPoint at, Qt::MouseButtons held = Qt::NoButton) {
    Mouse(QEvent::MouseMove, at, Qt::NoButton, held);
  }
  void Release(QPoint at, Qt::MouseButton button, Qt::MouseButtons still_held) {
    Mouse(QEvent::MouseButtonRelease, at, button, still_held);
  }

  // What a full repaint of the current boxes gives, painted from scratch.
  QImage Reference() const {
    raster::Image frame = raster::Image::Zeroed({200, 150});
    frame.Fill(core::kKeyPixel);
    for (const toolkit::PaintBox* box : {&surface, &p2, &p0, &p1}) {
      // The origin puts the handler's (0, 0) at the box's corner, and the second rectangle is the
      // box's area in the frame.
      raster::RasterCanvas canvas(frame, core::Point{box->Left, box->Top},
                                  core::Rect{box->Left, box->Top, box->Width, box->Height});
      // This runs the real handler, so with the default one each call also raises surface_paints.
      box->OnPaint(canvas);
    }
    // A copy that outlives the frame, to compare with the window's back buffer.
    return qt::ConstQImage(frame).copy();
  }

  doubles::RecordingWindowSystem window_system;
  toolkit::PaintBox surface{"PaintBox1"};
  toolkit::PaintBox p2{"P2"};
  toolkit::PaintBox p0{"P0"};
  toolkit::PaintBox p1{"P1"};
  // Read when the surface paints, so a change shows only after a repaint.
  QPoint line_from{0, 100};
  QPoint line_to{200, 100};
  int surface_paints = 0;
  std::vector<std::string> log;
  platform::FixedMonitor monitor{{0, 0, 200, 150}, {0, 0, 200, 150}};
  toolkit::Dispatcher dispatcher;
  std::unique_ptr<OverlayWindow> form;  // destroyed before the boxes
};

}  // namespace qt
