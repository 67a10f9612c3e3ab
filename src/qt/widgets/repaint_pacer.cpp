/*
 * Decides for each request whether the widget repaints now or waits for the timer. An immediate
 * repaint and a timer round both set last_repaint_ and open_; while open_ holds, requests go
 * straight to Repaint(), until a queued call resets it. Later requests within the frame gather in
 * waiting_.
 */
#include "qt/widgets/repaint_pacer.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace qt {

namespace {

constexpr double kDefaultRefreshHz = 60;

}  // namespace

std::chrono::microseconds FrameInterval(const QWidget& widget) {
  const QScreen* screen = widget.screen();
  const double hz =
      screen != nullptr && screen->refreshRate() >= 1 ? screen->refreshRate() : kDefaultRefreshHz;
  return std::chrono::microseconds(static_cast<long long>(1e6 / hz));
}

RepaintPacer::RepaintPacer(QObject* parent, Clock clock)
    : QObject(parent), clock_(std::move(clock)) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { RepaintWaiting(); });
}

void RepaintPacer::Request(QWidget& widget) {
  if (open_) {
    Repaint(widget);
    return;
  }
  const auto now = clock_();
  const std::chrono::microseconds interval = FrameInterval(widget);
  if (!timer_.isActive() && (!last_repaint_ || now - *last_repaint_ >= interval)) {
    last_repaint_ = now;
    OpenUntilNextEvent();
    Repaint(widget);
    return;
  }
  if (std::find(waiting_.begin(), waiting_.end(), &widget) == waiting_.end()) {
    waiting_.emplace_back(&widget);
  }
  if (timer_.isActive()) return;
  // Rounds up so the timer is not set short of the frame's end: at 60 Hz the interval is 16666 µs,
  // and 5 ms after the last repaint the remaining 11666 µs become 12 ms.
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(interval - (now - *last_repaint_));
  timer_.start(std::max(wait, std::chrono::milliseconds(0)));
}

void RepaintPacer::Repaint(QWidget& widget) {
  if (repainter_) {
    repainter_(widget);
  } else {
    widget.update();
  }
}

void RepaintPacer::RepaintWaiting() {
  last_repaint_ = clock_();
  OpenUntilNextEvent();
  // Empties waiting_ before the first repaint; a QPointer reads as null if its widget was
  // destroyed while it waited.
  std::vector<QPointer<QWidget>> waiting = std::move(waiting_);
  waiting_.clear();
  for (const QPointer<QWidget>& widget : waiting) {
    if (widget) Repaint(*widget);
  }
}

void RepaintPacer::OpenUntilNextEvent() {
  if (open_) return;
  open_ = true;
  QMetaObject::invokeMethod(
      this, [this] { open_ = false; }, Qt::QueuedConnection);
}

}  // namespace qt
