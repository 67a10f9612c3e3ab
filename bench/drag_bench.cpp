// One drag step of the overlay on a real X server, as the program does it at every pointer move:
// move marker A, repaint the whole window (the two legs and the arc between the three markers,
// then the markers' glyphs), update the window shape and put the changed part on screen. Each
// step ends with a round trip to the server, so that its drawing is counted too.
//
// Needs an X server with the SHAPE extension (scripts/with-virtual-display.sh --size 3840x2160
// gives one); without DISPLAY it says so and measures nothing.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <vector>

#include "core/geometry.h"
#include "qt/services/load_services.h"
#include "qt/overlay/overlay_window.h"
#include "toolkit/paint_box.h"

// Last: Xlib defines macros (Bool, Status, CursorShape) that clash with Qt's names.
#include <X11/Xlib.h>

namespace {

using raster::Canvas;
using qt::OverlayWindow;
using toolkit::PaintBox;

constexpr int kHalfSide = core::kMarkerSide / 2;

Display* XDisplay() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->display() : nullptr;
}

void Sync() {
  if (Display* display = XDisplay()) XSync(display, False);
}

QPoint Centre(const PaintBox& box) {
  return {box.Left + box.Width / 2, box.Top + box.Height / 2};
}

// The overlay's figure: markers O, A, B, legs OA and OB, the arc of radius 10 at O.
struct Scene {
  Scene(int width, int height) : form(dispatcher, *services.window_system) {
    surface.Width = width;
    surface.Height = height;
    surface.OnPaint = [this](Canvas& canvas) {
      canvas.SetBrushStyle(raster::BrushStyle::Clear);
      const QPoint o = Centre(p0);
      const QPoint a = Centre(p1);
      const QPoint b = Centre(p2);
      for (const QPoint& end : {a, b}) {
        const bool axis = end.x() == o.x() || end.y() == o.y();
        canvas.SetPenColour(axis ? core::kRed : core::kSkyBlue);
        canvas.MoveTo(o.x(), o.y());
        canvas.LineTo(end.x(), end.y());
      }
      canvas.SetPenColour(core::kRed);
      canvas.Arc(o.x() - 10, o.y() - 10, o.x() + 10, o.y() + 10, a.x(), a.y(), b.x(), b.y());
    };
    const auto glyph = [](Canvas& canvas) {
      canvas.SetBrushColour(core::kLime);
      canvas.SetPenColour(core::kLime);
      canvas.MoveTo(0, kHalfSide);
      canvas.LineTo(core::kMarkerSide, kHalfSide);
      canvas.MoveTo(kHalfSide, 0);
      canvas.LineTo(kHalfSide, core::kMarkerSide);
    };
    for (PaintBox* marker : {&p2, &p0, &p1}) {
      marker->Width = core::kMarkerSide;
      marker->Height = core::kMarkerSide;
      marker->OnPaint = glyph;
    }
    p0.Left = width / 2 - kHalfSide;
    p0.Top = height / 2 - kHalfSide;
    p2.Left = width / 5;
    p2.Top = height * 3 / 5;
    for (PaintBox* box : {&surface, &p2, &p0, &p1}) form.AddPaintBox(*box);
    MoveA(0);
    form.setGeometry(0, 0, width, height);
  }

  // A on a circle around O, a little further round at every step.
  void MoveA(int step) {
    const double angle = step * 2 * std::numbers::pi / 720;
    const double radius = surface.Height * 0.45;
    p1.Left = p0.Left + static_cast<int>(std::lround(radius * std::cos(angle)));
    p1.Top = p0.Top - static_cast<int>(std::lround(radius * std::sin(angle)));
  }

  qt::Services services = qt::LoadServices();
  toolkit::Dispatcher dispatcher;
  PaintBox surface{"PaintBox1"};
  PaintBox p2{"P2"};
  PaintBox p0{"P0"};
  PaintBox p1{"P1"};
  OverlayWindow form;
};

void WaitUntilShown(OverlayWindow& form) {
  QElapsedTimer timer;
  timer.start();
  while (!form.isVisible() || timer.elapsed() < 300) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  Sync();
}

void AddMedians(benchmark::State& state, std::vector<double>& milliseconds) {
  if (milliseconds.empty()) return;
  std::sort(milliseconds.begin(), milliseconds.end());
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["p90_ms"] = milliseconds[milliseconds.size() * 9 / 10];
}

void BM_DragStep(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  const QSize screen = QGuiApplication::primaryScreen()->size();
  if (screen.width() < width || screen.height() < height) {
    state.SkipWithError("the X screen is smaller than this window; start Xvfb larger");
    return;
  }
  Scene scene(width, height);
  scene.form.ShowOverlay();
  scene.form.setGeometry(0, 0, width, height);
  WaitUntilShown(scene.form);
  scene.form.Repaint();
  Sync();

  std::vector<double> milliseconds;
  int step = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    scene.MoveA(++step);
    scene.form.Repaint();
    Sync();
    const auto end = std::chrono::steady_clock::now();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    // Events Qt queued meanwhile (expose, configure) are handled outside the measured step.
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  AddMedians(state, milliseconds);
}

// In-process, inside an already running application: from constructing a bare overlay form to
// its first paint event (build, size, shape, show, paint). Not the program's start-up, which
// scripts/bench.sh measures from outside with startup_probe.
void BM_BareOverlayConstructToFirstPaint(benchmark::State& state) {
  std::vector<double> milliseconds;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    auto scene = std::make_unique<Scene>(1920, 1080);
    bool presented = false;
    struct FirstPaint : QObject {
      bool* presented;
      bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) *presented = true;
        return false;
      }
    } spy;
    spy.presented = &presented;
    scene->form.installEventFilter(&spy);
    scene->form.ShowOverlay();
    while (!presented) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    Sync();
    const auto end = std::chrono::steady_clock::now();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    state.PauseTiming();
    scene.reset();
    QCoreApplication::processEvents();
    Sync();
    state.ResumeTiming();
  }
  AddMedians(state, milliseconds);
}

BENCHMARK(BM_DragStep)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK(BM_BareOverlayConstructToFirstPaint)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("DISPLAY") == nullptr) {
    std::printf(
        "drag_bench: DISPLAY is not set, so there is no X server to measure on; run it under "
        "scripts/with-virtual-display.sh --size 3840x2160.\n");
    return 0;
  }
  // Pixels must be device pixels, as in the program.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
