#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <string>

#include "BenchImages.h"
#include "BenchScenes.h"

namespace vellora::bench {
namespace {

// OpenCV's resize on the same pixels as our resamplers, as four 8-bit channels, on one thread.
// The output keeps its size from frame to frame, so resize allocates nothing after the first.
void Resize(benchmark::State& state, int interpolation, Stretch stretch) {
  cv::setNumThreads(1);
  Bitmap32 source = NoiseImage(stretch.SourceWidth, stretch.SourceHeight);
  const cv::Mat from(stretch.SourceHeight, stretch.SourceWidth, CV_8UC4, source.Pixels().data());
  cv::Mat to(stretch.TargetHeight, stretch.TargetWidth, CV_8UC4);
  cv::resize(from, to, to.size(), 0, 0, interpolation);
  for (auto _ : state) {
    cv::resize(from, to, to.size(), 0, 0, interpolation);
    benchmark::DoNotOptimize(to.data);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * stretch.TargetWidth * stretch.TargetHeight);
}

int RegisterOpenCvBenchmarks() {
  const struct {
    const char* name;
    int interpolation;
  } interpolations[] = {
      {"NearestExact", cv::INTER_NEAREST_EXACT},
      {"Linear", cv::INTER_LINEAR},
      {"Cubic", cv::INTER_CUBIC},
      {"Lanczos4", cv::INTER_LANCZOS4},
      {"Area", cv::INTER_AREA},
  };
  for (const auto& i : interpolations) {
    const auto add = [&](const Stretch& stretch) {
      const std::string name = "OpenCV/Resize/" + std::string(i.name) + "/" + StretchName(stretch);
      benchmark::RegisterBenchmark(name.c_str(), Resize, i.interpolation, stretch)
          ->Unit(benchmark::kMillisecond);
    };
    for (const Stretch& stretch : kEnlargements) add(stretch);
    add(kThumbnailReduction);
  }
  return 0;
}

const int kOpenCvBenchmarks = RegisterOpenCvBenchmarks();

}  // namespace
}  // namespace vellora::bench
