#include <benchmark/benchmark.h>

#include <cstdint>

#include "render/GraphicEffects.h"

namespace vellora {
namespace {

// Every effect runs once a frame on the captured source; 960 x 540 is a quarter of full HD.

std::uint32_t NextRandom(std::uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return state >> 8;
}

// The worst case for the colour conversions: hardly a colour repeats, and every hue region is
// hit in no order.
Bitmap32 NoiseImage(int width, int height) {
  Bitmap32 bitmap(width, height);
  std::uint32_t state = 20240601u;
  for (std::uint32_t& pixel : bitmap.Pixels()) pixel = 0xFF000000u | NextRandom(state);
  return bitmap;
}

// What a desktop mostly shows: flat areas of a few colours, here blocks of 16 x 8 pixels in 64.
Bitmap32 DesktopImage(int width, int height) {
  std::uint32_t palette[64];
  std::uint32_t state = 20240602u;
  for (std::uint32_t& colour : palette) colour = 0xFF000000u | NextRandom(state);
  Bitmap32 bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) bitmap.At(x, y) = palette[(x / 16 * 7 + y / 8 * 13) % 64];
  }
  return bitmap;
}

template <typename Effect>
void RunEffect(benchmark::State& state, Effect effect,
               Bitmap32 (*makeImage)(int, int) = NoiseImage) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  Bitmap32 bitmap = makeImage(width, height);
  for (auto _ : state) {
    effect(bitmap);
    benchmark::DoNotOptimize(bitmap.Pixels().data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * width * height);
}

void BM_MirrorVertically(benchmark::State& state) {
  RunEffect(state, [](Bitmap32& bitmap) { TGraphicEffects::MirrorVertically(bitmap); });
}
BENCHMARK(BM_MirrorVertically)->Args({960, 540})->Unit(benchmark::kMillisecond);

void BM_MirrorHorizontally(benchmark::State& state) {
  RunEffect(state, [](Bitmap32& bitmap) { TGraphicEffects::MirrorHorizontally(bitmap); });
}
BENCHMARK(BM_MirrorHorizontally)->Args({960, 540})->Unit(benchmark::kMillisecond);

void BM_InvertColours(benchmark::State& state) {
  RunEffect(state, [](Bitmap32& bitmap) { TGraphicEffects::InvertColours(bitmap); });
}
BENCHMARK(BM_InvertColours)->Args({960, 540})->Unit(benchmark::kMillisecond);

// After the first frame the image is gray, which costs the same work per pixel as colour.
void BM_ToGrayscale(benchmark::State& state) {
  RunEffect(state, [](Bitmap32& bitmap) { ToGrayscale(bitmap); });
}
BENCHMARK(BM_ToGrayscale)->Args({960, 540})->Unit(benchmark::kMillisecond);

// A quarter turn of hue keeps the image as colourful frame after frame, where saturation or
// lightness offsets would drive it towards grays, black or white.
void AdjustHue(Bitmap32& bitmap) { TGraphicEffects::AdjustHsl(bitmap, 0.25f, 0, 0); }

void BM_AdjustHslNoise(benchmark::State& state) { RunEffect(state, AdjustHue, NoiseImage); }
BENCHMARK(BM_AdjustHslNoise)->Args({960, 540})->Args({200, 150})->Unit(benchmark::kMillisecond);

void BM_AdjustHslDesktop(benchmark::State& state) { RunEffect(state, AdjustHue, DesktopImage); }
BENCHMARK(BM_AdjustHslDesktop)->Args({960, 540})->Args({200, 150})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vellora
