#include "qt/overlay/held_field_presenter.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <utility>

#include "qt/widgets/edit.h"

namespace qt {
namespace {

// The first and one past the last pixel where two rows of `width` pixels differ.
int FirstDifference(const QRgb* a, const QRgb* b, int width) {
  int x = 0;
  while (x < width && a[x] == b[x]) ++x;
  return x;
}

int EndOfDifference(const QRgb* a, const QRgb* b, int width) {
  int x = width;
  while (x > 0 && a[x - 1] == b[x - 1]) --x;
  return x;
}

// The columns [begin, end) of a field whose pixels changed.
struct ColumnSpan {
  int begin = 0;
  int end = 0;
};

// A field to put: where it lies in the window and in the block, and the columns that changed.
struct Field {
  Edit* edit;
  QRect place;  // in the window
  QRect in_block;
  ColumnSpan changed;
};

void UpdateAll(const std::vector<Field>& fields) {
  for (const Field& field : fields) field.edit->update();
}

// The widgets that are fields of `window` holding their text, and in `bounds` the rectangle they
// cover together. Qt repaints the other widgets.
std::vector<Field> HeldFieldsOf(const std::vector<QWidget*>& widgets, const QWidget& window,
                                QRect& bounds) {
  std::vector<Field> fields;
  for (QWidget* widget : widgets) {
    auto* edit = qobject_cast<Edit*>(widget);
    if (edit == nullptr || !edit->HoldsText() || edit->window() != &window) {
      widget->update();
      continue;
    }
    const QRect place(edit->mapTo(&window, QPoint(0, 0)), edit->size());
    fields.push_back({edit, place, {}, {}});
    bounds |= place;
  }
  return fields;
}

// Paints each field into `block`, whose top left corner lies at `origin` in the window. A field
// that cannot paint itself there is left to Qt's repaint and dropped.
void PaintIntoBlock(QImage& block, QPoint origin, std::vector<Field>& fields) {
  QPainter painter(&block);
  std::erase_if(fields, [&](Field& field) {
    field.in_block = field.place.translated(-origin);
    painter.setTransform(QTransform::fromTranslate(field.in_block.x(), field.in_block.y()));
    if (field.edit->PaintHeldField(painter)) return false;
    field.edit->update();
    return true;
  });
}

// Fields one on top of the other (a centre's x and y) go as one rectangle where they can.
void JoinStacked(std::vector<Field>& fields) {
  for (Field& upper : fields) {
    for (Field& lower : fields) {
      if (lower.place.top() != upper.place.bottom() + 1 ||
          lower.place.left() != upper.place.left() || lower.place.width() != upper.place.width() ||
          upper.changed.begin >= upper.changed.end || lower.changed.begin >= lower.changed.end) {
        continue;
      }
      const ColumnSpan both{std::min(upper.changed.begin, lower.changed.begin),
                            std::max(upper.changed.end, lower.changed.end)};
      upper.changed = lower.changed = both;
    }
  }
}

// The rectangles of the block to put: the changed columns of each field, as far as other widgets
// leave them visible.
std::vector<core::Rect> ChangedRects(const std::vector<Field>& fields) {
  QRegion changed;
  for (const Field& field : fields) {
    if (field.changed.begin >= field.changed.end) continue;
    const QRect columns(field.in_block.x() + field.changed.begin, field.in_block.y(),
                        field.changed.end - field.changed.begin, field.in_block.height());
    // What other widgets leave of it.
    changed += field.edit->visibleRegion().translated(field.in_block.topLeft()) & columns;
  }
  std::vector<core::Rect> rects;
  rects.reserve(static_cast<std::size_t>(changed.rectCount()));
  for (const QRect& r : changed) rects.push_back({r.x(), r.y(), r.width(), r.height()});
  return rects;
}

}  // namespace

HeldFieldPresenter::HeldFieldPresenter(QWidget& window) : window_(window) {}

HeldFieldPresenter::~HeldFieldPresenter() {
  FreeBlock();
}

void HeldFieldPresenter::SetPath(SharedWindowPath path) {
  FreeBlock();
  path_ = std::move(path);
}

bool HeldFieldPresenter::PathOpen() const {
  // Logical pixels are device pixels only at ratio 1; the fields of a scaled window go Qt's way.
  return path_.OpenWindow() != 0 && window_.isVisible() && window_.devicePixelRatioF() == 1.0;
}

void HeldFieldPresenter::Request(QWidget& widget) {
  if (!PathOpen()) {
    widget.update();
    return;
  }
  if (std::find(requested_.begin(), requested_.end(), &widget) == requested_.end()) {
    requested_.emplace_back(&widget);
  }
  if (flush_posted_) return;
  flush_posted_ = true;
  QMetaObject::invokeMethod(
      &window_,
      [this] {
        flush_posted_ = false;
        Flush();
      },
      Qt::QueuedConnection);
}

void HeldFieldPresenter::Flush() {
  if (requested_.empty()) return;
  std::vector<QWidget*> widgets;
  for (const QPointer<QWidget>& widget : requested_) {
    if (widget) widgets.push_back(widget);
  }
  requested_.clear();
  Present(widgets);
}

void HeldFieldPresenter::HandBackToQt() {
  for (const Shown& shown : shown_) {
    if (shown.edit && shown.edit->QtPaints() == shown.qt_paints) shown.edit->update();
  }
}

void HeldFieldPresenter::Present(const std::vector<QWidget*>& widgets) {
  if (!PathOpen()) {
    for (QWidget* widget : widgets) widget->update();
    return;
  }
  QRect bounds;
  std::vector<Field> fields = HeldFieldsOf(widgets, window_, bounds);
  if (fields.empty()) return;
  if (!Reserve(bounds.size())) {
    UpdateAll(fields);
    return;
  }
  path_.images->WaitUntilRead();
  QImage image(reinterpret_cast<uchar*>(block_), block_size_.width(), block_size_.height(),
               block_size_.width() * 4, QImage::Format_ARGB32_Premultiplied);
  PaintIntoBlock(image, bounds.topLeft(), fields);
  std::erase_if(shown_, [](const Shown& shown) { return shown.edit.isNull(); });
  for (Field& field : fields) {
    const Columns changed = ChangedColumns(*field.edit, field.place, image, field.in_block);
    field.changed = {changed.begin, changed.end};
  }
  JoinStacked(fields);
  const std::vector<core::Rect> rects = ChangedRects(fields);
  if (rects.empty()) return;
  if (!path_.images->Put(path_.native_window(), block_, block_size_.width(), block_size_.height(),
                         rects, core::Point{bounds.x(), bounds.y()})) {
    // Qt paints them all, which makes the next put a whole one.
    UpdateAll(fields);
  }
}

HeldFieldPresenter::Columns HeldFieldPresenter::ChangedColumns(Edit& edit, const QRect& place,
                                                               const QImage& image,
                                                               const QRect& in_block) {
  auto shown = std::find_if(shown_.begin(), shown_.end(),
                            [&edit](const Shown& s) { return s.edit == &edit; });
  if (shown == shown_.end()) shown = shown_.insert(shown_.end(), Shown{&edit, {}, 0, {}});
  const bool known = shown->place == place && shown->qt_paints == edit.QtPaints() &&
                     shown->pixels.size() == place.size();
  if (!known) shown->pixels = QImage(place.size(), QImage::Format_ARGB32_Premultiplied);
  const int width = place.width();
  // Widened by each row that differs; all of them when the screen's look is not known.
  Columns changed = known ? Columns{width, 0} : Columns{0, width};
  for (int y = 0; y < place.height(); ++y) {
    const auto* now =
        reinterpret_cast<const QRgb*>(image.constScanLine(in_block.y() + y)) + in_block.x();
    auto* before = reinterpret_cast<QRgb*>(shown->pixels.scanLine(y));
    if (known) {
      const int first = FirstDifference(now, before, width);
      if (first < width) {
        changed.begin = std::min(changed.begin, first);
        changed.end = std::max(changed.end, EndOfDifference(now, before, width));
      }
    }
    std::memcpy(before, now, static_cast<std::size_t>(width) * sizeof(QRgb));
  }
  shown->place = place;
  shown->qt_paints = edit.QtPaints();
  return changed;
}

bool HeldFieldPresenter::Reserve(QSize size) {
  if (block_ != nullptr && block_size_.width() >= size.width() &&
      block_size_.height() >= size.height()) {
    return true;
  }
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

}  // namespace qt
