/*
 * Answers dialog requests at once from prepared values, so tests run without a user. A test queues
 * its answers first, runs the code under test, then inspects calls(). The two answer queues are
 * independent and first in, first out, while the dialog methods share one record that keeps their
 * relative order.
 */
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace platform {

// A Dialogs test double: answers from queues filled by the test and a record of every call.
// Without a queued answer ConfirmClose refuses and ChooseColour is cancelled.
class ScriptedDialogs final : public Dialogs {
 public:
  enum class Kind { ConfirmClose, Message, Error, ChooseColour };
  struct Call {
    Kind kind;
    std::string caption;
    std::string text;
    std::optional<core::Colour> initial;  // ChooseColour only
  };

  void QueueConfirm(bool ok) { confirms_.push_back(ok); }
  void QueueColour(std::optional<core::Colour> choice) { colors_.push_back(choice); }

  bool ConfirmClose() override {
    calls_.push_back(Call{Kind::ConfirmClose, "確認", "Close?", std::nullopt});
    return Pop(confirms_).value_or(false);
  }
  void ShowMessage(const std::string& caption, const std::string& text) override {
    calls_.push_back(Call{Kind::Message, caption, text, std::nullopt});
  }
  void ShowError(const std::string& caption, const std::string& text) override {
    calls_.push_back(Call{Kind::Error, caption, text, std::nullopt});
  }
  std::optional<core::Colour> ChooseColour(core::Colour initial) override {
    calls_.push_back(Call{Kind::ChooseColour, {}, {}, initial});
    // Pop returns a nested optional here: the outer is empty when nothing was queued, the inner
    // when a cancel was queued. Both come out as nullopt.
    return Pop(colors_).value_or(std::nullopt);
  }

  [[nodiscard]] const std::vector<Call>& calls() const { return calls_; }
  // Queued answers stay, so unused ones carry over to later calls.
  void ClearCalls() { calls_.clear(); }

 private:
  template <typename T>
  static std::optional<T> Pop(std::deque<T>& queue) {
    if (queue.empty()) return std::nullopt;
    T front = queue.front();
    queue.pop_front();
    return front;
  }

  std::deque<bool> confirms_;
  std::deque<std::optional<core::Colour>> colors_;
  std::vector<Call> calls_;
};

}  // namespace platform
