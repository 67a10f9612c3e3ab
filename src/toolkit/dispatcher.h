#pragma once

#include <functional>
#include <string>

#include "core/failure.h"

namespace platform {
class Dialogs;
}  // namespace platform

namespace toolkit {

// Runs every event handler of the program. A failure inside a handler (a core::Failure, or any
// other std::exception that escapes it) ends that handler at the failing step and is reported;
// the event loop carries on. A handler run inside another one fails alone; the outer handler
// resumes after the report. The application owns one dispatcher and hands it to the window and
// the widgets it builds.
class Dispatcher {
 public:
  // Receives the message of each failure instead of the error box.
  using Reporter = std::function<void(const std::string& message)>;

  // `title` is the caption of error boxes: the application's title.
  explicit Dispatcher(std::string title = "Vantor") : title_(std::move(title)) {}
  Dispatcher(const Dispatcher&) = delete;
  Dispatcher& operator=(const Dispatcher&) = delete;

  void Run(const std::function<void()>& handler) const;

  [[nodiscard]] const std::string& Title() const { return title_; }

  // The default report cancels any drag capture, then shows the error box (caption Title(), text
  // core::ErrorBoxText(message)) through the dialogs, or writes it to standard error while there
  // are none. A reporter replaces it; an empty one restores it.
  void SetReporter(Reporter reporter) { reporter_ = std::move(reporter); }
  void SetDialogs(platform::Dialogs* dialogs) { dialogs_ = dialogs; }
  void SetCaptureCanceller(std::function<void()> cancel_capture) {
    cancel_capture_ = std::move(cancel_capture);
  }

 private:
  void Report(const std::string& message) const;

  std::string title_;
  Reporter reporter_;
  platform::Dialogs* dialogs_ = nullptr;
  std::function<void()> cancel_capture_;
};

}  // namespace toolkit
