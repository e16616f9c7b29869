#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "snapshot/SnapshotFiles.h"

namespace vellora {
namespace {

// A full-HD snapshot: smooth gradients with some noise, so that the compressor has detail to
// keep without every block being random.
Bitmap32 Snapshot() {
  std::mt19937 random(1);
  Bitmap32 image(1920, 1080);
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const std::uint32_t noise = random() & 0x0F;
      image.At(x, y) =
          ((x / 8 + noise) & 0xFF) << 16 | ((y / 5 + noise) & 0xFF) << 8 | (((x + y) / 12) & 0xFF);
    }
  }
  return image;
}

void BM_EncodeBmp(benchmark::State& state) {
  const Bitmap32 image = Snapshot();
  for (auto _ : state) benchmark::DoNotOptimize(EncodeBmp(image));
}
BENCHMARK(BM_EncodeBmp)->Unit(benchmark::kMillisecond);

void BM_EncodeJpeg(benchmark::State& state) {
  const Bitmap32 image = Snapshot();
  const int quality = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(EncodeJpeg(image, quality));
}
BENCHMARK(BM_EncodeJpeg)->Arg(75)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vellora
