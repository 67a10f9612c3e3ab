// One full evaluation of the measures and every centre, as the paint pass runs it for each frame.
#include <benchmark/benchmark.h>

#include "core/core.h"

namespace {

struct Markers {
  core::Rect O, A, B;
};

// A scalene triangle of a few hundred pixels, as on a desktop.
constexpr Markers kTypical{{400, 199, 14, 14}, {803, 341, 14, 14}, {255, 612, 14, 14}};

void EvaluateAll(const Markers& markers) {
  const core::Point o = core::MarkerPoint(markers.O);
  const core::Point a = core::MarkerPoint(markers.A);
  const core::Point b = core::MarkerPoint(markers.B);
  const core::Complex O = core::ToComplex(o), A = core::ToComplex(a), B = core::ToComplex(b);

  const double angle = core::AngleAOB(markers.O, markers.A, markers.B);
  benchmark::DoNotOptimize(core::Complement(angle));
  const core::Distances d = core::ComputeDistances(O, A, B);
  if (!core::FigureTest(d)) return;

  core::Centroid G = core::ComputeCentroid(o, a, b);
  const core::AreaPerimeter ap = core::ComputeAreaPerimeter(d);
  benchmark::DoNotOptimize(G);
  if (!core::TriangleTest(d, ap)) return;
  core::Incircle in = core::ComputeIncircle(O, A, B, d, ap);
  const core::Circumcircle circum = core::ComputeCircumcircle(O, A, B, d, ap);
  auto H = core::ComputeOrthocentre(G, circum.C);
  auto ex = core::ComputeExcircles(O, A, B, d, ap);
  benchmark::DoNotOptimize(in);
  benchmark::DoNotOptimize(H);
  benchmark::DoNotOptimize(ex);
}

void BM_FullEvaluation(benchmark::State& state) {
  Markers markers = kTypical;
  for (auto _ : state) {
    benchmark::DoNotOptimize(markers);
    EvaluateAll(markers);
  }
}
BENCHMARK(BM_FullEvaluation);

// The readout texts written from one evaluation: angle, complement, three distances, the rounded
// angle read back from its text, and fourteen centre coordinates.
void BM_ReadoutTexts(benchmark::State& state) {
  const double values[] = {57.2957795130823,
                           302.704220486918,
                           244.10038918445,
                           152,
                           191,
                           356.333333333333,
                           142.333333333333,
                           357.550194592225,
                           156.550194592225,
                           331,
                           110.5,
                           407,
                           206,
                           113.449805407775,
                           -87.550194592225,
                           304.449805407775,
                           308.550194592225,
                           548.550194592225,
                           64.449805407775};
  for (auto _ : state) {
    for (const double value : values) {
      benchmark::DoNotOptimize(core::RealToText(value));
    }
    benchmark::DoNotOptimize(core::RoundToInteger(core::TextToReal(core::RealToText(values[0]))));
  }
}
BENCHMARK(BM_ReadoutTexts);

}  // namespace
