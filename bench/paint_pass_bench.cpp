#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/colour.h"
#include "core/enum_array.h"
#include "core/marker_id.h"
#include "figure/paint_inputs.h"
#include "figure/paint_pass.h"
#include "figure/panel_fields.h"
#include "toolkit/canvas.h"

namespace {

// Takes every call and draws nothing, so the figure measures the pass itself.
class NullCanvas final : public toolkit::Canvas {
 public:
  void SetPenColour(core::Colour) override { ++calls_; }
  void SetBrushColour(core::Colour) override { ++calls_; }
  void SetBrushStyle(toolkit::BrushStyle) override { ++calls_; }
  void MoveTo(std::int32_t, std::int32_t) override { ++calls_; }
  void LineTo(std::int32_t, std::int32_t) override { ++calls_; }
  void Arc(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
           std::int32_t, std::int32_t) override {
    ++calls_;
  }
  void Ellipse(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { ++calls_; }
  void FillRect(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { ++calls_; }

  [[nodiscard]] std::int64_t calls() const { return calls_; }

 private:
  std::int64_t calls_ = 0;
};

// Keeps the texts like the panel's edits, since the pass reads some of them back.
class MemoryFields final : public figure::PanelFields {
 public:
  [[nodiscard]] std::string Text(core::Readout readout) const override {
    return readouts_[readout];
  }
  void SetText(core::Readout readout, const std::string& text) override {
    readouts_[readout] = text;
  }
  [[nodiscard]] std::string CoordinateText(core::MarkerCoordinate field) const override {
    return coordinates_[field.marker][field.axis];
  }
  void SetCoordinateText(core::MarkerCoordinate field, const std::string& text) override {
    coordinates_[field.marker][field.axis] = text;
  }
  void SetHint(core::MarkerId marker, const std::string& text) override { hints_[marker] = text; }

 private:
  core::EnumArray<core::Readout, std::string, core::kReadoutCount> readouts_;
  core::PerMarker<core::PerAxis<std::string>> coordinates_;
  core::PerMarker<std::string> hints_;
};

void BM_PaintPassAllSwitchesOn(benchmark::State& state) {
  figure::PaintInputs inputs;
  inputs.markerO = {400, 199, 14, 14};
  inputs.markerA = {530, 8, 14, 14};
  inputs.markerB = {248, 260, 14, 14};
  inputs.LineColour = core::kSkyBlue;
  inputs.AxisColour = core::kRed;
  inputs.showLineAB = inputs.showCentroid = inputs.showIncentre = inputs.showCircumcentre = true;
  inputs.showOrthocentre = inputs.showExcentres = true;
  inputs.unfolded = inputs.moving = true;

  NullCanvas canvas;
  MemoryFields fields;
  for (auto _ : state) {
    figure::RunPaintPass(inputs, canvas, fields);
    ++inputs.markerA.x;  // a drag step: a fresh triangle each pass
    if (inputs.markerA.x > 900) inputs.markerA.x = 530;
  }
  benchmark::DoNotOptimize(canvas.calls());
}
BENCHMARK(BM_PaintPassAllSwitchesOn);

}  // namespace
