/*
 * Registers one memcpy case for each distinct output size of the enlargements and of the thumbnail
 * reduction. The target summary sets the Nearest resampler's time against this floor.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BenchScenes.h"

namespace vellora::bench {
namespace {

// The floor of any stretch: copying the pixels of its output once.
void CopyPixels(benchmark::State& state, int width, int height) {
  const std::vector<std::uint32_t> from(static_cast<std::size_t>(width) * height, 0x12345678u);
  std::vector<std::uint32_t> to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  // Counts the bytes written once per iteration: a 1920 x 1080 copy moves 8,294,400 bytes.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(from.size()) * 4);
}

int RegisterMemcpyBenchmarks() {
  // The set drops duplicates: two enlargements both end at 1920 x 1080, so four stretches give
  // three cases, ordered by width and then height.
  std::set<std::pair<int, int>> outputs;
  for (const Stretch& stretch : kEnlargements)
    outputs.emplace(stretch.TargetWidth, stretch.TargetHeight);
  outputs.emplace(kThumbnailReduction.TargetWidth, kThumbnailReduction.TargetHeight);
  for (const auto& [width, height] : outputs) {
    benchmark::RegisterBenchmark(("Memcpy/" + SizeName(width, height)).c_str(), CopyPixels, width,
                                 height)
        ->Unit(benchmark::kMillisecond);
  }
  return 0;
}

// Registers the cases during static initialisation, before main starts the runs.
const int kMemcpyBenchmarks = RegisterMemcpyBenchmarks();

}  // namespace
}  // namespace vellora::bench
