#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/measures.h"
#include "overlay/paint_inputs.h"
#include "overlay/panel_fields.h"
#include "toolkit/color.h"

namespace overlay_test {

// A field store like the panel's edits: a field reads back what was last written to it. Every
// write is logged in order as "field=text" or "hint marker=text".
class FakePanelFields final : public overlay::PanelFields {
 public:
  [[nodiscard]] std::string Text(std::string_view field) const override {
    const auto found = texts.find(field);
    return found == texts.end() ? std::string() : found->second;
  }
  void SetText(std::string_view field, const std::string& text) override {
    texts.insert_or_assign(std::string(field), text);
    writes.push_back(std::string(field) + "=" + text);
  }
  void SetHint(std::string_view marker, const std::string& text) override {
    hints.insert_or_assign(std::string(marker), text);
    writes.push_back("hint " + std::string(marker) + "=" + text);
  }

  std::map<std::string, std::string, std::less<>> texts;
  std::map<std::string, std::string, std::less<>> hints;
  std::vector<std::string> writes;
};

inline constexpr toolkit::Color kLineColor = toolkit::kSkyBlue;  // recorded as "pen F0CAA6"
inline constexpr toolkit::Color kAxisColor = toolkit::kRed;      // recorded as "pen 0000FF"

// A 14 x 14 marker whose centre point is (x, y).
[[nodiscard]] inline core::MarkerRect MarkerAt(std::int32_t x, std::int32_t y) {
  return {x - 7, y - 7, 14, 14};
}

// Markers on O, A and B with the start colours, everything switched off, folded, not moving.
[[nodiscard]] inline overlay::PaintInputs InputsFor(core::Point O, core::Point A, core::Point B) {
  overlay::PaintInputs inputs;
  inputs.P0 = MarkerAt(O.X, O.Y);
  inputs.P1 = MarkerAt(A.X, A.Y);
  inputs.P2 = MarkerAt(B.X, B.Y);
  inputs.LineColor = kLineColor;
  inputs.AxisColor = kAxisColor;
  return inputs;
}

inline void SwitchAllCentresOn(overlay::PaintInputs& inputs) {
  inputs.showCentroid = inputs.showIncentre = inputs.showCircumcentre = true;
  inputs.showOrthocentre = inputs.showExcentres = true;
}

// What the recording canvas lists for the pen set to kAxisColor, for a centre cross around a
// whole pixel, and for a circle's box.
inline const std::vector<std::string> kAxisPen{"pen 0000FF"};

[[nodiscard]] inline std::vector<std::string> Cross(std::int64_t x, std::int64_t y) {
  const auto text = [](std::int64_t value) { return std::to_string(value); };
  return {"move " + text(x) + " " + text(y - 5), "line " + text(x) + " " + text(y + 5),
          "move " + text(x - 5) + " " + text(y), "line " + text(x + 5) + " " + text(y)};
}

[[nodiscard]] inline std::vector<std::string> Circle(std::int64_t left, std::int64_t top,
                                                     std::int64_t right, std::int64_t bottom) {
  const auto text = [](std::int64_t value) { return std::to_string(value); };
  return {"ellipse " + text(left) + " " + text(top) + " " + text(right) + " " + text(bottom)};
}

[[nodiscard]] inline std::vector<std::string> Concat(
    std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The calls after the arc at O, which ends the angle figure while line AB is off: the centre
// figures.
[[nodiscard]] inline std::vector<std::string> CallsAfterArc(const std::vector<std::string>& calls) {
  for (auto call = calls.begin(); call != calls.end(); ++call) {
    if (call->rfind("arc ", 0) == 0) return {call + 1, calls.end()};
  }
  return {};
}

}  // namespace overlay_test
