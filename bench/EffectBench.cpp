#include <benchmark/benchmark.h>

#include <string>

#include "BenchImages.h"
#include "BenchScenes.h"
#include "render/GraphicEffects.h"

namespace vellora::bench {
namespace {

// Each effect works in place on the source of every frame. Repeated on the same bitmap, each
// keeps the work per pixel of the first frame: the flips and the negative move or change every
// pixel alike, gray stays gray at the same cost, and a quarter turn of hue keeps the image as
// colourful, where saturation or lightness offsets would drive it towards grays, black or white.
void ApplyEffect(benchmark::State& state, void (*effect)(Bitmap32&, SimdLevel),
                 Bitmap32 (*makeImage)(int, int), SimdLevel level) {
  Bitmap32 bitmap = makeImage(kEffectWidth, kEffectHeight);
  for (auto _ : state) {
    effect(bitmap, level);
    benchmark::DoNotOptimize(bitmap.Pixels().data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kEffectWidth * kEffectHeight);
}

void TurnHue(Bitmap32& bitmap, SimdLevel level) {
  TGraphicEffects::AdjustHsl(bitmap, 0.25f, 0, 0, level);
}

int RegisterEffectBenchmarks() {
  // By the names of their settings; the colour adjustment by its operation and picture.
  const struct {
    const char* name;
    void (*effect)(Bitmap32&, SimdLevel);
    Bitmap32 (*makeImage)(int, int);
  } effects[] = {
      {"FlipVertical", [](Bitmap32& b, SimdLevel l) { TGraphicEffects::MirrorVertically(b, l); },
       NoiseImage},
      {"FlipHorizontal",
       [](Bitmap32& b, SimdLevel l) { TGraphicEffects::MirrorHorizontally(b, l); }, NoiseImage},
      {"Negative", [](Bitmap32& b, SimdLevel l) { TGraphicEffects::InvertColours(b, l); },
       NoiseImage},
      {"Grayscale", [](Bitmap32& b, SimdLevel l) { ToGrayscale(b, l); }, NoiseImage},
      {"AdjustHslNoise", TurnHue, NoiseImage},
      {"AdjustHslDesktop", TurnHue, DesktopImage},
  };
  // At the level the program picks, then at each level this processor runs, as the resamplers.
  for (const auto& e : effects) {
    const std::string name =
        std::string("Effect/") + e.name + "/" + SizeName(kEffectWidth, kEffectHeight);
    const auto add = [&](const std::string& caseName, SimdLevel level) {
      benchmark::RegisterBenchmark(caseName.c_str(), ApplyEffect, e.effect, e.makeImage, level)
          ->Unit(benchmark::kMillisecond);
    };
    add(name, SupportedSimdLevel());
    for (const SimdLevel level : kSimdLevels) {
      if (level <= SupportedSimdLevel()) add(name + "/" + SimdLevelName(level), level);
    }
  }
  return 0;
}

const int kEffectBenchmarks = RegisterEffectBenchmarks();

}  // namespace
}  // namespace vellora::bench
