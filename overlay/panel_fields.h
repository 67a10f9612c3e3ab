#pragma once

#include <string>
#include <string_view>

namespace overlay {

// The panel's text fields and the markers' hints, as the paint pass sees them. Fields are named
// by their component names ("Edit1", "zah0x", "Edit13", ...); markers by "P0", "P1", "P2".
class PanelFields {
 public:
  virtual ~PanelFields() = default;

  [[nodiscard]] virtual std::string Text(std::string_view field) const = 0;
  virtual void SetText(std::string_view field, const std::string& text) = 0;
  virtual void SetHint(std::string_view marker, const std::string& text) = 0;
};

}  // namespace overlay
