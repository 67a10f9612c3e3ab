#pragma once

#include <functional>
#include <string>

#include "core/failure.h"

// Every event handler runs through Guarded: a core::Failure ends that handler at the failing step,
// is reported, and the event loop carries on. A guarded call inside another one fails alone; the
// outer handler resumes after the report.
namespace toolkit {

class Dialogs;

using FailureReporter = std::function<void(const core::Failure&)>;

void Guarded(const std::function<void()>& handler);

// Replaces the reporter; an empty function restores the default, which cancels any drag capture
// and shows the error box: caption ApplicationTitle(), text core::ErrorBoxText(message), through
// the dialog service set with SetErrorDialogs (on standard error while none is set).
void SetFailureReporter(FailureReporter reporter);

// What the default reporter uses. The overlay form installs its own capture canceller.
void SetErrorDialogs(Dialogs* dialogs);
void SetCaptureCanceller(std::function<void()> cancel_capture);
void SetApplicationTitle(std::string title);
// "Vantor" until set.
[[nodiscard]] const std::string& ApplicationTitle();

}  // namespace toolkit
