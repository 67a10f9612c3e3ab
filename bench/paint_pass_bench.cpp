#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/colour.h"
#include "core/enum_array.h"
#include "core/geometry.h"
#include "core/marker_id.h"
#include "figure/measure_step.h"
#include "figure/paint_inputs.h"
#include "figure/paint_pass.h"
#include "figure/panel_fields.h"
#include "raster/canvas.h"
#include "raster/frame_compositor.h"
#include "raster/image.h"
#include "raster/raster_canvas.h"

namespace {

// Takes every call and draws nothing, so the figure measures the pass itself.
class NullCanvas final : public raster::Canvas {
 public:
  void SetPenColour(core::Colour) override { ++calls_; }
  void SetBrushColour(core::Colour) override { ++calls_; }
  void SetBrushStyle(raster::BrushStyle) override { ++calls_; }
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

// Keeps the texts like the panel's edits, since the measure step reads some of them back.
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

// The figure of a drag step with the panel unfolded and every switch on: A moves one pixel right
// each time, so every pass sees a fresh triangle.
struct DragStepFigure {
  figure::PaintInputs paint;
  figure::MeasureInputs measure;

  DragStepFigure() {
    paint.markerO = {400, 199, 14, 14};
    paint.markerA = {530, 8, 14, 14};
    paint.markerB = {248, 260, 14, 14};
    paint.LineColour = core::kSkyBlue;
    paint.AxisColour = core::kRed;
    paint.showLineAB = paint.showCentroid = paint.showIncentre = paint.showCircumcentre = true;
    paint.showOrthocentre = paint.showExcentres = true;
    paint.unfolded = true;
    measure = {paint.markerO, paint.markerA, paint.markerB, true, true, units::PixelScale()};
  }

  void Step() {
    ++paint.markerA.x;
    if (paint.markerA.x > 900) paint.markerA.x = 530;
    measure.markerA = paint.markerA;
  }
};

void BM_PaintPassAllSwitchesOn(benchmark::State& state) {
  DragStepFigure figure;
  NullCanvas canvas;
  for (auto _ : state) {
    figure::RunPaintPass(figure.paint, canvas);
    figure.Step();
  }
  benchmark::DoNotOptimize(canvas.calls());
}
BENCHMARK(BM_PaintPassAllSwitchesOn);

// The same pass drawn into a 1920 x 1080 frame, as a drag step repaints it: what was drawn
// becomes key colour, the figure is rasterised and every written pixel recorded, then the frame
// reports the rows that changed for the present. No X server: the program's own drawing alone.
void BM_PaintPassIntoFrame(benchmark::State& state) {
  DragStepFigure figure;
  raster::FrameCompositor frame;
  frame.Resize(core::Size{1920, 1080});
  std::int64_t changed_rows = 0;
  for (auto _ : state) {
    const raster::DirtyRows& changed = frame.PaintAll(
        [&](raster::Image& image, const core::Rect& area, raster::DirtyRows& painted) {
          raster::RasterCanvas canvas(image, core::Point{0, 0}, area, &painted);
          figure::RunPaintPass(figure.paint, canvas);
        });
    changed_rows += changed.EndRow() - changed.FirstRow();
    figure.Step();
  }
  benchmark::DoNotOptimize(changed_rows);
}
BENCHMARK(BM_PaintPassIntoFrame);

void BM_MeasureStepAllReadouts(benchmark::State& state) {
  DragStepFigure figure;
  MemoryFields fields;
  for (auto _ : state) {
    figure::RunMeasureStep(figure.measure, fields);
    figure.Step();
  }
}
BENCHMARK(BM_MeasureStepAllReadouts);

// What one drag step asks of the figure: the pass draws, then the step writes the readouts.
void BM_PaintPassAndMeasureStep(benchmark::State& state) {
  DragStepFigure figure;
  NullCanvas canvas;
  MemoryFields fields;
  for (auto _ : state) {
    figure::RunPaintPass(figure.paint, canvas);
    figure::RunMeasureStep(figure.measure, fields);
    figure.Step();
  }
  benchmark::DoNotOptimize(canvas.calls());
}
BENCHMARK(BM_PaintPassAndMeasureStep);

}  // namespace
