/*
 * Registers resampler timing cases over fixed scenes. Every kind that enlarges runs the three
 * enlargements, and every kind except Nearest and Linear also runs the 1920 x 1080 to 320 x 180
 * reduction. Each case fills its source with seeded Mersenne Twister values and keeps one
 * resampler and one target bitmap across iterations. Only Stretch runs inside the timed loop.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include "render/Resampler.h"

namespace vellora {
namespace {

struct Scene {
  const char* name;
  int sourceWidth;
  int sourceHeight;
  int targetWidth;
  int targetHeight;
};

// One frame of the glass: the same resampler and bitmaps every frame, so the weight tables are
// built once, as on screen.
void StretchFrame(benchmark::State& state, ResamplerKind kind, Scene scene) {
  // Seed 1 gives every case the same pixels on each run, and each pixel takes all 32 bits of a
  // draw, alpha included.
  std::mt19937 random(1);
  Bitmap32 source(scene.sourceWidth, scene.sourceHeight);
  for (std::uint32_t& pixel : source.Pixels()) pixel = random();
  Bitmap32 target(scene.targetWidth, scene.targetHeight);
  const std::unique_ptr<Resampler> resampler = MakeResampler(kind);
  for (auto _ : state) {
    resampler->Stretch(source, target);
    benchmark::DoNotOptimize(target.Pixels().data());
    benchmark::ClobberMemory();
  }
}

int RegisterResamplerBenchmarks() {
  const struct {
    const char* name;
    ResamplerKind kind;
    bool enlarges;  // Draft enlarges as Linear does
  } kinds[] = {
      {"Nearest", ResamplerKind::Nearest, true},
      {"Draft", ResamplerKind::Draft, false},
      {"Linear", ResamplerKind::Linear, true},
      {"KernelBox", ResamplerKind::KernelBox, true},
      {"KernelTriangle", ResamplerKind::KernelTriangle, true},
      {"KernelSpline", ResamplerKind::KernelSpline, true},
      {"KernelLanczos", ResamplerKind::KernelLanczos, true},
  };
  const Scene enlargements[] = {
      {"200x150_to_400x300", 200, 150, 400, 300},
      {"960x540_to_1920x1080", 960, 540, 1920, 1080},
      {"480x270_to_1920x1080", 480, 270, 1920, 1080},
  };
  const Scene reduction{"1920x1080_to_320x180", 1920, 1080, 320, 180};
  const auto add = [](const std::string& kindName, ResamplerKind kind, Scene scene) {
    benchmark::RegisterBenchmark(("BM_Resampler/" + kindName + "/" + scene.name).c_str(),
                                 StretchFrame, kind, scene)
        ->Unit(benchmark::kMillisecond);
  };
  for (const auto& kind : kinds) {
    if (kind.enlarges) {
      for (const Scene& scene : enlargements) add(kind.name, kind.kind, scene);
    }
    // Draft gets only the reduction, Nearest and Linear only the three enlargements, and the four
    // kernels both, so the seven kinds give 3 + 1 + 3 + 4 x 4 = 23 cases.
    if (kind.kind != ResamplerKind::Nearest && kind.kind != ResamplerKind::Linear) {
      add(kind.name, kind.kind, reduction);
    }
  }
  return 0;
}

const int kResamplerBenchmarks = RegisterResamplerBenchmarks();

}  // namespace
}  // namespace vellora
