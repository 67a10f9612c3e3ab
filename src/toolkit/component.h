#pragma once

#include <string>
#include <utility>

namespace toolkit {

// The kinds of control a shared handler tells its senders apart by.
enum class ComponentKind { Window, PaintBox, BevelPanel, Label, Edit, CheckBox, ColourSwatch };

// A named control of the window. Shared handlers test the sender's kind first, then which control
// it is.
class Component {
 public:
  Component(std::string name, ComponentKind kind) : name_(std::move(name)), kind_(kind) {}
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  [[nodiscard]] const std::string& Name() const noexcept { return name_; }
  [[nodiscard]] ComponentKind Kind() const noexcept { return kind_; }

 private:
  std::string name_;
  ComponentKind kind_;
};

enum class MouseButton { Left, Right, Middle, Other };

}  // namespace toolkit
