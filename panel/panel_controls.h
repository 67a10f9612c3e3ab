#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <QWidget>

#include "panel/panel_scale.h"
#include "toolkit/component.h"
#include "toolkit/widgets/check_box.h"
#include "toolkit/widgets/edit.h"
#include "toolkit/widgets/label.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/shape.h"

namespace panel {

// The controls of the panel by name: Panel1 and all its children. The widgets belong to their Qt
// parents; this only finds them. A typed accessor throws std::out_of_range when no control of that
// name and kind exists.
class PanelControls {
 public:
  // nullptr when there is no control of that name.
  [[nodiscard]] toolkit::Component* Find(std::string_view name) const;
  [[nodiscard]] QWidget* Widget(std::string_view name) const;

  [[nodiscard]] toolkit::Panel& Panel1() const { return Panel("Panel1"); }
  [[nodiscard]] toolkit::Panel& Panel2() const { return Panel("Panel2"); }
  [[nodiscard]] toolkit::Panel& Panel3() const { return Panel("Panel3"); }
  [[nodiscard]] toolkit::Panel& Panel4() const { return Panel("Panel4"); }

  [[nodiscard]] toolkit::Panel& Panel(std::string_view name) const;
  [[nodiscard]] toolkit::Label& Label(std::string_view name) const;
  [[nodiscard]] toolkit::Edit& Edit(std::string_view name) const;
  [[nodiscard]] toolkit::CheckBox& CheckBox(std::string_view name) const;
  [[nodiscard]] toolkit::Shape& Shape(std::string_view name) const;

  // Panel1 first, then its children from bottom to top.
  [[nodiscard]] const std::vector<toolkit::Component*>& All() const { return in_order_; }

  // Records a control that the builder made.
  void Add(toolkit::Component& component, QWidget& widget);

  // The factor the builder drew the panel at.
  [[nodiscard]] const PanelScale& Scale() const { return scale_; }
  void SetScale(const PanelScale& scale) { scale_ = scale; }

 private:
  template <typename T>
  [[nodiscard]] T& Typed(std::string_view name) const;

  struct Entry {
    toolkit::Component* component;
    QWidget* widget;
  };
  std::map<std::string, Entry, std::less<>> by_name_;
  std::vector<toolkit::Component*> in_order_;
  PanelScale scale_;
};

}  // namespace panel
