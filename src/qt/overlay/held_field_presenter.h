#pragma once

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "qt/overlay/shared_window_path.h"

class QWidget;

namespace qt {

class Edit;

// Puts text fields that paint their held text themselves (qt::Edit at rest) straight into a
// window with alpha from memory shared with the window system, as the frame goes. Qt's path would
// clear them in its backing store, wait for the server to read its previous put of them and then
// put them again, at every change of a readout.
//
// Qt's backing store keeps what it last painted there. It never shows that without painting the
// field again, but for what the window system asks to be drawn again, which the window's owner
// hands back to Qt (see qt::SharedImages::WatchExposures).
//
// Of a field it has put before, and that Qt has not painted since, it puts only the columns whose
// pixels changed: a readout's text mostly changes in its last digits.
class HeldFieldPresenter {
 public:
  // `window` is the top-level widget whose fields the presenter puts; it must outlive it.
  explicit HeldFieldPresenter(QWidget& window);
  ~HeldFieldPresenter();
  HeldFieldPresenter(const HeldFieldPresenter&) = delete;
  HeldFieldPresenter& operator=(const HeldFieldPresenter&) = delete;

  void SetPath(SharedWindowPath path);
  // Shows the widget as it is once the current event has been handled, with the other widgets
  // asked for meanwhile: from shared memory where it is a field of the window that holds its
  // text and the path is open, through Qt's repaint otherwise. (Put in one go with the frame, the
  // fields cost the X server and the compositing manager more than on their own, just after it.)
  void Request(QWidget& widget);
  // Has Qt repaint the fields whose look on screen came from a put since Qt last painted them.
  // Qt moves a widget on screen by copying what its buffer holds of it, which lags behind them.
  void HandBackToQt();

 private:
  // What the last put of a field left on screen.
  struct Shown {
    QPointer<Edit> edit;
    QRect place;  // in the window
    std::uint64_t qt_paints = 0;
    QImage pixels;
  };
  struct Columns {
    int begin = 0;
    int end = 0;
  };

  [[nodiscard]] bool PathOpen() const;
  // Shows the widgets asked for now.
  void Flush();
  void Present(const std::vector<QWidget*>& widgets);
  // The columns of the field, painted at `in_block` of `image`, that differ from what the screen
  // shows of it (all of them when that is not known), and remembers the new look as shown.
  Columns ChangedColumns(Edit& edit, const QRect& place, const QImage& image,
                         const QRect& in_block);
  // A block of at least `size` pixels; false when the images have none to give.
  bool Reserve(QSize size);
  void FreeBlock();

  QWidget& window_;
  SharedWindowPath path_;
  std::byte* block_ = nullptr;
  QSize block_size_;
  std::vector<Shown> shown_;
  std::vector<QPointer<QWidget>> requested_;
  bool flush_posted_ = false;
};

}  // namespace qt
