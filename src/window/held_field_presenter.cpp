/*
 * Paints text fields into a shared image block and puts their visible parts on the native window
 * directly, without a Qt repaint. SetPath supplies the way there; Present checks it, gathers the
 * fields, paints them into one block and sends it. Whatever cannot go this way falls back to an
 * ordinary update().
 */
#include "window/held_field_presenter.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "platform/shared_images.h"
#include "toolkit/edit.h"

namespace toolkit {

HeldFieldPresenter::HeldFieldPresenter(QWidget& window) : window_(window) {}

HeldFieldPresenter::~HeldFieldPresenter() {
  FreeBlock();
}

void HeldFieldPresenter::SetPath(Path path) {
  // The block must go back to the images it came from, so it is freed before the path is replaced.
  FreeBlock();
  path_ = std::move(path);
}

bool HeldFieldPresenter::PathOpen() const {
  // Logical pixels are device pixels only at ratio 1; the fields of a scaled window go Qt's way.
  return path_.images != nullptr && (!path_.open || path_.open()) && path_.native_window &&
         path_.native_window() != 0 && window_.isVisible() && window_.devicePixelRatioF() == 1.0;
}

void HeldFieldPresenter::Present(const std::vector<QWidget*>& widgets) {
  if (!PathOpen()) {
    for (QWidget* widget : widgets) widget->update();
    return;
  }
  struct Field {
    Edit* edit;
    QRect place;  // in the window
  };
  std::vector<Field> fields;
  QRect bounds;
  for (QWidget* widget : widgets) {
    auto* edit = qobject_cast<Edit*>(widget);
    if (edit == nullptr || !edit->HoldsText() || edit->window() != &window_) {
      widget->update();
      continue;
    }
    const QRect place(edit->mapTo(&window_, QPoint(0, 0)), edit->size());
    fields.push_back({edit, place});
    // One block covers all fields: 50x18 fields at (10,20) and (10,44) give bounds of 50x42 at
    // (10,20), and the second is painted at (0,24) in the block.
    bounds |= place;
  }
  if (fields.empty()) return;
  if (!Reserve(bounds.size())) {
    for (const Field& field : fields) field.edit->update();
    return;
  }
  // The block is reused, so an earlier Put must have been read before its pixels are overwritten.
  path_.images->WaitUntilRead();
  // The row stride follows the block's width, which may exceed that of the bounds.
  QImage image(reinterpret_cast<uchar*>(block_), block_size_.width(), block_size_.height(),
               block_size_.width() * 4, QImage::Format_ARGB32_Premultiplied);
  QRegion shown;
  {
    // The inner scope ends the painter before Put hands the pixels on.
    QPainter painter(&image);
    for (const Field& field : fields) {
      const QPoint in_block = field.place.topLeft() - bounds.topLeft();
      painter.setTransform(QTransform::fromTranslate(in_block.x(), in_block.y()));
      if (!field.edit->PaintHeldField(painter)) {
        field.edit->update();
        continue;
      }
      // What other widgets leave of it.
      shown += field.edit->visibleRegion().translated(in_block);
    }
  }
  std::vector<core::Rect> rects;
  rects.reserve(static_cast<std::size_t>(shown.rectCount()));
  for (const QRect& r : shown) rects.push_back({r.x(), r.y(), r.width(), r.height()});
  if (rects.empty()) return;
  if (!path_.images->Put(path_.native_window(), block_, block_size_.width(), block_size_.height(),
                         rects, core::Point{bounds.x(), bounds.y()})) {
    for (const Field& field : fields) field.edit->update();
  }
}

bool HeldFieldPresenter::Reserve(QSize size) {
  if (block_ != nullptr && block_size_.width() >= size.width() &&
      block_size_.height() >= size.height()) {
    return true;
  }
  // Worked out before FreeBlock resets the size. Each dimension only grows: a 100x20 block asked
  // for 60x40 becomes 100x40, which spares reallocation when field sizes alternate.
  const QSize wanted = block_size_.expandedTo(size);
  FreeBlock();
  block_ = path_.images->Allocate(static_cast<std::size_t>(wanted.width()) *
                                  static_cast<std::size_t>(wanted.height()) * 4);
  if (block_ == nullptr) return false;
  block_size_ = wanted;
  return true;
}

void HeldFieldPresenter::FreeBlock() {
  if (block_ != nullptr && path_.images != nullptr) path_.images->Free(block_);
  block_ = nullptr;
  block_size_ = QSize();
}

}  // namespace toolkit
