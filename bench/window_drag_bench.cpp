// One drag step of the whole program's window on a real X server: the move handler moves marker
// A, the paint pass redraws the figure, the measure step refreshes every readout, the shape
// follows and the frame goes on screen; each step ends with a round trip to the server. Measured
// with the panel folded (the usual case) and unfolded with every centre figure switched on, at
// 1920x1080 and 3840x2160; and folded with the loupe on, which reads the screen around A and
// draws it beside A at each step: the difference to the folded step is what the loupe adds.
// Each also counts the CPU time per step of the program (every thread), of the X server, and of
// the compositing manager whose process COMPOSITOR_PID names, when set.
//
// Needs an X server with a window manager (scripts/with-virtual-display.sh --size 3840x2160);
// without DISPLAY it says so and measures nothing.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>

#include "qt/display_check.h"
#include "app/main_window.h"
#include "panel/panel_commands.h"
#include "qt/services/load_services.h"
#include "qt/services/qt_dialogs.h"
#include "qt/services/qt_monitor.h"
#include "process_stats.h"
#include "qt/widgets/bevel_panel.h"
#include "qt/widgets/check_box.h"
#include "qt/overlay/event_cursor_position.h"
#include "qt/overlay/event_keyboard_state.h"
#include "qt/overlay/overlay_window.h"
#include "qt/calibration_dialog.h"
#include "qt/services/qt_clipboard.h"
#include "qt/window_factory.h"

#include <sys/socket.h>

// Last: Xlib's macros clash with Qt's names.
#include <X11/Xlib.h>

namespace {

struct Program {
  qt::Services services = qt::LoadServices();
  qt::EventKeyboardState keyboard;
  qt::EventCursorPosition pointer{*services.cursor};
  qt::QtDialogs dialogs;
  qt::QtMonitor monitor;
  qt::QtClipboard clipboard;
  qt::QtCalibrationDialog calibration;
  toolkit::Dispatcher dispatcher{"Vantor"};
  qt::WindowFactory factory{*services.window_system};
  app::MainWindow form{{keyboard, pointer, *services.version, dialogs, monitor, clipboard,
                        calibration, dispatcher},
                       factory};

  [[nodiscard]] qt::OverlayWindow& Window() const { return factory.Window(); }

  Program() {
    Window().SetInputState(keyboard, pointer);
    form.SetScreenReader(services.screen_reader.get());
    form.Create();
    // Every step is measured whole: on the drag's clock a frame of the screen has passed at each
    // step, as when the pointer moves no faster than the screen shows frames.
    Window().SetDragClock([] {
      static auto now = std::chrono::steady_clock::time_point();
      return now += std::chrono::seconds(1);
    });
    form.Show();
    QApplication::processEvents();
  }
};

// Made by main once QApplication exists, and destroyed before it.
Program* the_program = nullptr;

Program& TheProgram() {
  return *the_program;
}

void Sync() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 != nullptr) XSync(x11->display(), False);
}

// The X server's process: the peer of the program's connection to it, when that is a local socket.
std::optional<pid_t> ServerPid() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) return std::nullopt;
  ucred peer{};
  socklen_t size = sizeof peer;
  if (getsockopt(ConnectionNumber(x11->display()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
      peer.pid <= 0) {
    return std::nullopt;
  }
  return peer.pid;
}

std::optional<pid_t> CompositorPid() {
  const char* pid = std::getenv("COMPOSITOR_PID");
  if (pid == nullptr || *pid == '\0') return std::nullopt;
  return static_cast<pid_t>(std::strtol(pid, nullptr, 10));
}

double OwnCpuMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// The CPU time that the program, the X server and the compositing manager use while it runs.
class CpuShares {
 public:
  CpuShares() : server_(ServerPid()), compositor_(CompositorPid()) {}

  void Start() {
    program_ = OwnCpuMilliseconds();
    server_start_ = Read(server_);
    compositor_start_ = Read(compositor_);
  }
  // Each share per step, in ms, as counters of the benchmark: program_cpu, server_cpu and, with a
  // compositing manager, compositor_cpu, and their sum, cpu.
  void Report(benchmark::State& state) const {
    const auto steps = static_cast<double>(state.iterations());
    if (steps == 0) return;
    double sum = OwnCpuMilliseconds() - program_;
    state.counters["program_cpu"] = sum / steps;
    if (const auto server = Used(server_, server_start_)) {
      state.counters["server_cpu"] = *server / steps;
      sum += *server;
    }
    if (const auto compositor = Used(compositor_, compositor_start_)) {
      state.counters["compositor_cpu"] = *compositor / steps;
      sum += *compositor;
    }
    state.counters["cpu"] = sum / steps;
  }

 private:
  static std::optional<double> Read(std::optional<pid_t> pid) {
    if (!pid) return std::nullopt;
    return probe::PreciseCpuMilliseconds(*pid);
  }
  static std::optional<double> Used(std::optional<pid_t> pid, std::optional<double> start) {
    const auto now = Read(pid);
    if (!now || !start) return std::nullopt;
    return *now - *start;
  }

  std::optional<pid_t> server_;
  std::optional<pid_t> compositor_;
  double program_ = 0;
  std::optional<double> server_start_;
  std::optional<double> compositor_start_;
};

void SetUnfolded(app::MainWindow& form, bool unfolded) {
  const bool now = panel::IsUnfolded(form.Controls().FoldButton());
  if (now != unfolded) form.Controls().FoldButton().OnClick(form.Controls().FoldButton());
  for (panel::Switch box :
       {panel::Switch::LineAB, panel::Switch::Incentre, panel::Switch::Centroid,
        panel::Switch::Circumcentre, panel::Switch::Orthocentre, panel::Switch::Excentres}) {
    form.Controls().CheckBox(box).SetChecked(unfolded);
  }
}

void DragStep(benchmark::State& state) {
  app::MainWindow& form = TheProgram().form;
  qt::OverlayWindow& overlay = TheProgram().Window();
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  overlay.setGeometry(0, 0, width, height);
  QApplication::processEvents();
  SetUnfolded(form, state.range(2) != 0);
  const bool loupe = state.range(3) != 0;
  if (form.TheLoupe().On() != loupe && !form.TheLoupe().SetOn(loupe)) {
    state.SkipWithError("the screen cannot be read for the loupe");
    return;
  }
  form.Window().Repaint();
  Sync();

  // A left press on A's centre, then moves, as a user's drag arrives: as mouse events that the
  // window routes to the marker holding the capture.
  QWidget& window = overlay;
  auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), window.mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
  };
  const QPoint a_centre(form.MarkerA().Left + 7, form.MarkerA().Top + 7);
  send(QEvent::MouseButtonPress, a_centre, Qt::LeftButton, Qt::LeftButton);
  int step = 0;
  QPoint at = a_centre;
  CpuShares cpu;
  cpu.Start();
  for (auto _ : state) {
    at = QPoint(500 + (step % 200), 100 + (step % 150));
    send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    // What the event loop runs between two moves: posted repaints and timers that are due.
    QApplication::processEvents();
    Sync();
    ++step;
  }
  // What the server and the compositing manager still owe for the last step is small beside the
  // hundreds of steps of a run.
  cpu.Report(state);
  send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  // Back where it started, for the next size.
  form.MarkerA().Left = a_centre.x() - 7;
  form.MarkerA().Top = a_centre.y() - 7;
  QApplication::processEvents();
}

}  // namespace

BENCHMARK(DragStep)
    ->ArgNames({"width", "height", "unfolded", "loupe"})
    ->Args({1920, 1080, 0, 0})
    ->Args({1920, 1080, 1, 0})
    ->Args({1920, 1080, 0, 1})
    ->Args({3840, 2160, 0, 0})
    ->Args({3840, 2160, 1, 0})
    ->Args({3840, 2160, 0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char* argv[]) {
  if (std::getenv("DISPLAY") == nullptr) {
    std::puts("window_drag_bench: no DISPLAY; run it on an X server (scripts/bench.sh does).");
    return 0;
  }
  // The program's own set-up: device pixels, xcb, and no session bus of its own.
  if (!qt::PrepareDisplay()) return EXIT_FAILURE;
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    const auto program = std::make_unique<Program>();
    the_program = program.get();
    benchmark::RunSpecifiedBenchmarks();
    the_program = nullptr;
  }
  benchmark::Shutdown();
  return 0;
}
