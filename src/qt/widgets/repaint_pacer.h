#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace qt {

// Repaints a group of widgets at most once per frame of their screen. A widget whose content
// changes faster than the screen can show it (a readout rewritten at every move of a fast pointer)
// repaints at once when the group has not repainted within the last frame, and otherwise together
// with the rest of the group as soon as that frame is over; so it never shows a text more than one
// frame older than the one it holds. Widgets that ask while one event is handled repaint together.
class RepaintPacer final : public QObject {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  explicit RepaintPacer(QObject* parent = nullptr, Clock clock = &std::chrono::steady_clock::now);

  // Has the widget repainted now or at the end of the current frame.
  void Request(QWidget& widget);
  // Whether some widget waits for the current frame to end.
  [[nodiscard]] bool Waiting() const { return timer_.isActive(); }
  // Shows a widget through `repainter`, which shows it as it is now, at once or soon after, in
  // place of Qt's update(); an empty one restores update().
  void SetRepainter(std::function<void(QWidget&)> repainter) { repainter_ = std::move(repainter); }
  void SetClock(Clock clock) { clock_ = std::move(clock); }

 private:
  void Repaint(QWidget& widget);
  void RepaintWaiting();
  // Lets widgets that ask before the current event is handled repaint with the first.
  void OpenUntilNextEvent();

  Clock clock_;
  QTimer timer_;
  std::function<void(QWidget&)> repainter_;
  std::vector<QPointer<QWidget>> waiting_;
  std::optional<std::chrono::steady_clock::time_point> last_repaint_;
  bool open_ = false;
};

// One frame of the screen the widget is on: 1/60 s when the screen does not say its refresh rate.
[[nodiscard]] std::chrono::microseconds FrameInterval(const QWidget& widget);

}  // namespace qt
