#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "overlay/paint_inputs.h"
#include "overlay/paint_pass.h"
#include "overlay/panel_fields.h"
#include "toolkit/canvas.h"
#include "toolkit/color.h"

namespace {

// Takes every call and draws nothing, so the figure measures the pass itself.
class NullCanvas final : public toolkit::Canvas {
 public:
  void SetPenColor(toolkit::Color) override { ++calls_; }
  void SetBrushColor(toolkit::Color) override { ++calls_; }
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
class MemoryFields final : public overlay::PanelFields {
 public:
  [[nodiscard]] std::string Text(std::string_view field) const override {
    const auto found = texts_.find(field);
    return found == texts_.end() ? std::string() : found->second;
  }
  void SetText(std::string_view field, const std::string& text) override {
    texts_.insert_or_assign(std::string(field), text);
  }
  void SetHint(std::string_view marker, const std::string& text) override {
    texts_.insert_or_assign(std::string(marker), text);
  }

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

void BM_PaintPassAllSwitchesOn(benchmark::State& state) {
  overlay::PaintInputs inputs;
  inputs.P0 = {400, 199, 14, 14};
  inputs.P1 = {530, 8, 14, 14};
  inputs.P2 = {248, 260, 14, 14};
  inputs.LineColor = toolkit::kSkyBlue;
  inputs.AxisColor = toolkit::kRed;
  inputs.showLineAB = inputs.showCentroid = inputs.showIncentre = inputs.showCircumcentre = true;
  inputs.showOrthocentre = inputs.showExcentres = true;
  inputs.unfolded = inputs.moving = true;

  NullCanvas canvas;
  MemoryFields fields;
  for (auto _ : state) {
    overlay::RunPaintPass(inputs, canvas, fields);
    ++inputs.P1.Left;  // a drag step: a fresh triangle each pass
    if (inputs.P1.Left > 900) inputs.P1.Left = 530;
  }
  benchmark::DoNotOptimize(canvas.calls());
}
BENCHMARK(BM_PaintPassAllSwitchesOn);

}  // namespace
