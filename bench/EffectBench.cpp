#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "BenchImages.h"
#include "BenchScenes.h"
#include "render/ColourFilters.h"
#include "render/GraphicEffects.h"
#include "render/ToneTable.h"

namespace vellora::bench {
namespace {

// Each effect works in place on the source of every frame. Repeated on the same bitmap, each
// keeps the work per pixel of the first frame: the flips and the negative move or change every
// pixel alike, gray stays gray at the same cost, and a quarter turn of hue keeps the image as
// colourful, where saturation or lightness offsets would drive it towards grays, black or white.
void ApplyEffect(benchmark::State& state, void (*effect)(Bitmap32&, SimdLevel),
                 Bitmap32 (*makeImage)(int, int), SimdLevel level, int width, int height) {
  Bitmap32 bitmap = makeImage(width, height);
  for (auto _ : state) {
    effect(bitmap, level);
    benchmark::DoNotOptimize(bitmap.Pixels().data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * width * height);
}

void TurnHue(Bitmap32& bitmap, SimdLevel level) {
  TGraphicEffects::AdjustHsl(bitmap, 0.25f, 0, 0, level);
}

// The filters on a full-HD picture, restored from a copy before each run outside the timing:
// repeated in place, the colour-vision filters would drift towards fewer colours, which they
// convert once each.
void ApplyFilter(benchmark::State& state, void (*filter)(PixelRows, SimdLevel),
                 Bitmap32 (*makeImage)(int, int), SimdLevel level) {
  const Bitmap32 original = makeImage(kFilterWidth, kFilterHeight);
  Bitmap32 bitmap = makeImage(kFilterWidth, kFilterHeight);
  for (auto _ : state) {
    state.PauseTiming();
    std::copy(original.Pixels().begin(), original.Pixels().end(), bitmap.Pixels().begin());
    state.ResumeTiming();
    filter(bitmap, level);
    benchmark::DoNotOptimize(bitmap.Pixels().data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kFilterWidth * kFilterHeight);
}

void ApplyTone(PixelRows rows, SimdLevel level) {
  static const ToneTable table = MakeToneTable(20, 30);
  ApplyToneTable(rows, table, level);
}

template <ColourFilter Chosen>
void Filter(PixelRows rows, SimdLevel level) {
  ApplyColourFilter(rows, Chosen, {}, level);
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
      benchmark::RegisterBenchmark(caseName.c_str(), ApplyEffect, e.effect, e.makeImage, level,
                                   kEffectWidth, kEffectHeight)
          ->Unit(benchmark::kMillisecond);
    };
    add(name, SupportedSimdLevel());
    for (const SimdLevel level : kSimdLevels) {
      if (level <= SupportedSimdLevel()) add(name + "/" + SimdLevelName(level), level);
    }
  }
  // By their settings' tokens and keys; the colour-vision filters on noise, where hardly a
  // colour repeats, and on a desktop's flat blocks. Each also at each level.
  const std::string filterSize = "/" + SizeName(kFilterWidth, kFilterHeight);
  const struct {
    const char* name;
    void (*filter)(PixelRows, SimdLevel);
    Bitmap32 (*makeImage)(int, int);
  } filters[] = {
      {"INVERT_LIGHTNESS", Filter<ColourFilter::InvertLightness>, NoiseImage},
      {"TWO_COLOUR", Filter<ColourFilter::TwoColour>, NoiseImage},
      {"ToneBrightnessContrast", ApplyTone, NoiseImage},
      {"PROTAN/Noise", Filter<ColourFilter::Protan>, NoiseImage},
      {"DEUTAN/Noise", Filter<ColourFilter::Deutan>, NoiseImage},
      {"TRITAN/Noise", Filter<ColourFilter::Tritan>, NoiseImage},
      {"SIMULATE_PROTAN/Noise", Filter<ColourFilter::SimulateProtan>, NoiseImage},
      {"SIMULATE_DEUTAN/Noise", Filter<ColourFilter::SimulateDeutan>, NoiseImage},
      {"SIMULATE_TRITAN/Noise", Filter<ColourFilter::SimulateTritan>, NoiseImage},
      {"PROTAN/Desktop", Filter<ColourFilter::Protan>, DesktopImage},
      {"DEUTAN/Desktop", Filter<ColourFilter::Deutan>, DesktopImage},
      {"TRITAN/Desktop", Filter<ColourFilter::Tritan>, DesktopImage},
      {"SIMULATE_PROTAN/Desktop", Filter<ColourFilter::SimulateProtan>, DesktopImage},
      {"SIMULATE_DEUTAN/Desktop", Filter<ColourFilter::SimulateDeutan>, DesktopImage},
      {"SIMULATE_TRITAN/Desktop", Filter<ColourFilter::SimulateTritan>, DesktopImage},
  };
  for (const auto& f : filters) {
    const std::string name = std::string("Filter/") + f.name + filterSize;
    const auto add = [&](const std::string& caseName, SimdLevel level) {
      benchmark::RegisterBenchmark(caseName.c_str(), ApplyFilter, f.filter, f.makeImage, level)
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
