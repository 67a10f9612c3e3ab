#include "toolkit/dispatcher.h"

#include <cstdio>
#include <exception>

#include "platform/dialogs.h"

namespace toolkit {

void Dispatcher::Run(const std::function<void()>& handler) const {
  try {
    handler();
  } catch (const core::Failure& failure) {
    Report(failure.message());
  } catch (const std::exception& error) {
    // Not one of the core's failures, yet it must not leave a Qt event handler either: that
    // would end the program.
    Report(error.what());
  }
}

void Dispatcher::Report(const std::string& message) const {
  // Copied, so that a reporter which replaces itself cannot pull the function from under us.
  if (const Reporter reporter = reporter_) {
    reporter(message);
    return;
  }
  if (cancel_capture_) cancel_capture_();
  const std::string text = core::ErrorBoxText(message);
  if (dialogs_ != nullptr) {
    dialogs_->ShowError(title_, text);
  } else {
    std::fprintf(stderr, "%s: %s\n", title_.c_str(), text.c_str());
  }
}

}  // namespace toolkit
