#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchImages.h"
#include "BenchScenes.h"
#include "render/Resampler.h"

namespace vellora::bench {
namespace {

// One repaint of the glass: the same resampler and bitmaps every frame, so the weight tables are
// built before the first timed frame, as on screen.
void StretchFrame(benchmark::State& state, ResamplerKind kind, SimdLevel level, Stretch stretch) {
  const Bitmap32 source = NoiseImage(stretch.SourceWidth, stretch.SourceHeight);
  Bitmap32 target(stretch.TargetWidth, stretch.TargetHeight);
  const std::unique_ptr<Resampler> resampler = MakeResampler(kind, level);
  resampler->Stretch(source, target);
  for (auto _ : state) {
    resampler->Stretch(source, target);
    benchmark::DoNotOptimize(target.Pixels().data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * stretch.TargetWidth * stretch.TargetHeight);
}

// "Resample/<Quality>/<stretch>" at the level the program picks, then the same with the name
// of each level this processor runs, so that the gain of each level shows.
void AddStretch(const std::string& quality, ResamplerKind kind, const Stretch& stretch) {
  const std::string name = "Resample/" + quality + "/" + StretchName(stretch);
  const auto add = [&](const std::string& caseName, SimdLevel level) {
    benchmark::RegisterBenchmark(caseName.c_str(), StretchFrame, kind, level, stretch)
        ->Unit(benchmark::kMillisecond);
  };
  add(name, SupportedSimdLevel());
  for (const SimdLevel level : kSimdLevels) {
    if (level <= SupportedSimdLevel()) add(name + "/" + SimdLevelName(level), level);
  }
}

int RegisterResampleBenchmarks() {
  for (const NamedQuality& q : kQualities) {
    for (const Stretch& stretch : kEnlargements) AddStretch(q.Name, ResamplerFor(q.Value), stretch);
    if (q.Value == Quality::Draft) AddStretch(q.Name, ResamplerFor(q.Value), kThumbnailReduction);
  }
  return 0;
}

const int kResampleBenchmarks = RegisterResampleBenchmarks();

}  // namespace
}  // namespace vellora::bench
