#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/colour.h"
#include "core/measures.h"
#include "figure/measure_step.h"
#include "figure/paint_inputs.h"
#include "figure/panel_fields.h"
#include "tests/support/markers.h"

namespace overlay_test {

// How the fake below names a field in its log: a readout by what it holds ("Angle",
// "WholeDistanceOA"), a coordinate field by its marker and axis ("A.y"), a marker "B".
[[nodiscard]] inline std::string NameOf(core::Readout readout) {
  static constexpr const char* kNames[core::kReadoutCount] = {
      "WholeAngle",    "Angle",           "WholeComplement", "Complement",      "WholeDistanceOA",
      "DistanceOA",    "WholeDistanceOB", "DistanceOB",      "WholeDistanceAB", "DistanceAB",
      "CentroidX",     "CentroidY",       "IncentreX",       "IncentreY",       "CircumcentreX",
      "CircumcentreY", "OrthocentreX",    "OrthocentreY",    "ExcentreAX",      "ExcentreAY",
      "ExcentreBX",    "ExcentreBY",      "ExcentreCX",      "ExcentreCY"};
  return kNames[static_cast<std::size_t>(readout)];
}
[[nodiscard]] inline std::string NameOf(core::MarkerId marker) {
  return "P" + std::to_string(static_cast<int>(marker));
}
[[nodiscard]] inline std::string NameOf(core::MarkerCoordinate field) {
  return NameOf(field.marker) + (field.axis == core::Axis::X ? ".x" : ".y");
}

// A field store like the panel's edits: a field reads back what was last written to it. Texts
// and hints are kept under the names above, and every write is logged in order as "field=text"
// or "hint marker=text".
class FakePanelFields final : public figure::PanelFields {
 public:
  [[nodiscard]] std::string Text(core::Readout readout) const override {
    return Stored(NameOf(readout));
  }
  void SetText(core::Readout readout, const std::string& text) override {
    Store(NameOf(readout), text);
  }
  [[nodiscard]] std::string CoordinateText(core::MarkerCoordinate field) const override {
    return Stored(NameOf(field));
  }
  void SetCoordinateText(core::MarkerCoordinate field, const std::string& text) override {
    Store(NameOf(field), text);
  }
  void SetHint(core::MarkerId marker, const std::string& text) override {
    hints.insert_or_assign(NameOf(marker), text);
    writes.push_back("hint " + NameOf(marker) + "=" + text);
  }

  std::map<std::string, std::string, std::less<>> texts;
  std::map<std::string, std::string, std::less<>> hints;
  std::vector<std::string> writes;

 private:
  [[nodiscard]] std::string Stored(const std::string& name) const {
    const auto found = texts.find(name);
    return found == texts.end() ? std::string() : found->second;
  }
  void Store(const std::string& name, const std::string& text) {
    texts.insert_or_assign(name, text);
    writes.push_back(name + "=" + text);
  }
};

inline constexpr core::Colour kLineColour = core::kSkyBlue;  // recorded as "pen F0CAA6"
inline constexpr core::Colour kAxisColour = core::kRed;      // recorded as "pen 0000FF"

// Markers on O, A and B with the start colours, everything switched off, folded, not moving.
[[nodiscard]] inline figure::PaintInputs InputsFor(core::Point O, core::Point A, core::Point B) {
  figure::PaintInputs inputs;
  inputs.markerO = test_support::MarkerAt(O);
  inputs.markerA = test_support::MarkerAt(A);
  inputs.markerB = test_support::MarkerAt(B);
  inputs.LineColour = kLineColour;
  inputs.AxisColour = kAxisColour;
  return inputs;
}

// Markers at their start positions, as InputsFor above.
[[nodiscard]] inline figure::PaintInputs StartInputs() {
  return InputsFor(test_support::kStartO, test_support::kStartA, test_support::kStartB);
}

// What the paint pass drew on a recording canvas and the measure step wrote to the fields.
struct PassResult {
  std::vector<std::string> calls;
  FakePanelFields fields;
};

// The measure step's inputs for the markers and fold of a paint pass's; `measures` asks for the
// measure readouts, as during a move.
[[nodiscard]] inline figure::MeasureInputs MeasureInputsFor(const figure::PaintInputs& inputs,
                                                            bool measures) {
  return {inputs.markerO,  inputs.markerA, inputs.markerB,
          inputs.unfolded, measures,       units::PixelScale()};
}

inline void SwitchAllCentresOn(figure::PaintInputs& inputs) {
  inputs.showCentroid = inputs.showIncentre = inputs.showCircumcentre = true;
  inputs.showOrthocentre = inputs.showExcentres = true;
}

// What the recording canvas lists for the pen set to kAxisColour, for a centre cross around a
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
