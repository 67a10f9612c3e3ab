/*
 * Runs a handler and turns a core::Failure it throws into a report, through the installed reporter
 * or else an error box. The setters and the reporting path share one process-wide state without a
 * lock, so calls from several threads at once would race.
 */
#include "toolkit/dispatcher.h"

#include <cstdio>
#include <utility>

#include "toolkit/dialogs.h"

namespace toolkit {
namespace {

struct DispatcherState {
  FailureReporter reporter;
  Dialogs* dialogs = nullptr;
  std::function<void()> cancel_capture;
  std::string title = "Vantor";
};

DispatcherState& State() {
  static DispatcherState state;
  return state;
}

void ShowErrorBox(const core::Failure& failure) {
  DispatcherState& state = State();
  // Comes before the box: an event loop run by the dialog would otherwise still send pointer
  // events to the captured paint box.
  if (state.cancel_capture) state.cancel_capture();
  const std::string text = core::ErrorBoxText(failure.message());
  if (state.dialogs != nullptr) {
    state.dialogs->ShowError(state.title, text);
  } else {
    std::fprintf(stderr, "%s: %s\n", state.title.c_str(), text.c_str());
  }
}

}  // namespace

// Catches core::Failure alone; other exceptions, and whatever the reporter itself throws, pass on
// to the caller.
void Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const core::Failure& failure) {
    // Copied, so that a reporter which replaces itself cannot pull the function from under us.
    const FailureReporter reporter = State().reporter;
    if (reporter) {
      reporter(failure);
    } else {
      ShowErrorBox(failure);
    }
  }
}

void SetFailureReporter(FailureReporter reporter) {
  State().reporter = std::move(reporter);
}
void SetErrorDialogs(Dialogs* dialogs) {
  State().dialogs = dialogs;
}
void SetCaptureCanceller(std::function<void()> cancel_capture) {
  State().cancel_capture = std::move(cancel_capture);
}
void SetApplicationTitle(std::string title) {
  State().title = std::move(title);
}
const std::string& ApplicationTitle() {
  return State().title;
}

}  // namespace toolkit
