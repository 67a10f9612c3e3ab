#pragma once

#include <functional>

namespace toolkit {

// A single-shot timer of the platform's event loop.
class Timer {
 public:
  virtual ~Timer() = default;
  // Runs OnTimeout once, `milliseconds` from now; a start while running starts it afresh.
  virtual void Start(int milliseconds) = 0;
  virtual void Stop() = 0;
  [[nodiscard]] virtual bool Active() const = 0;

  std::function<void()> OnTimeout;
};

}  // namespace toolkit
