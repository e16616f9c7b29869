#include <benchmark/benchmark.h>

#include "glass/GlassGeometry.h"

namespace vellora {
namespace {

// The zoom, size and distance reactions recompute the rectangles on every change.
void BM_ComputeGlassRects(benchmark::State& state) {
  GeometryInput input{.GlassWidth = 400, .GlassHeight = 300, .Zoom = AsDouble(2.5L),
                      .BorderDistance = 10, .Zone = {0, 0, 1920, 1080}, .TrackPoint = {0, 0}};
  int x = 0;
  for (auto _ : state) {
    input.TrackPoint = {x, 1079 - x % 1080};
    x = (x + 37) % 1920;
    benchmark::DoNotOptimize(ComputeGlassRects(input));
  }
}
BENCHMARK(BM_ComputeGlassRects);

}  // namespace
}  // namespace vellora
