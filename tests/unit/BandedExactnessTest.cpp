// The glass's work on bands of rows, on several threads, gives the bytes of one thread: every
// resampler on the benchmarks' pictures at the glass's sizes up to a 4K screen, and at sizes
// where bands are a row or two, at every vector level; and the effects of each row on bands.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BenchImages.h"
#include "ResamplerKinds.h"
#include "render/ColourFilters.h"
#include "render/GraphicEffects.h"
#include "render/Resampler.h"
#include "render/RowBands.h"
#include "render/ToneTable.h"

namespace vellora {
namespace {

struct Stretch {
  int sourceWidth;
  int sourceHeight;
  int targetWidth;
  int targetHeight;
};

std::string Describe(const Stretch& s) {
  return std::to_string(s.sourceWidth) + "x" + std::to_string(s.sourceHeight) + " to " +
         std::to_string(s.targetWidth) + "x" + std::to_string(s.targetHeight);
}

// The first differing pixel, so that a failure names its place.
void ExpectSamePixels(const Bitmap32& expected, const Bitmap32& actual, const std::string& what) {
  const auto e = expected.Pixels();
  const auto a = actual.Pixels();
  const auto mismatch = std::mismatch(e.begin(), e.end(), a.begin());
  if (mismatch.first == e.end()) return;
  const auto at = static_cast<int>(mismatch.first - e.begin());
  ADD_FAILURE() << what << ": pixel (" << at % expected.Width() << ", " << at / expected.Width()
                << ") is " << std::hex << *mismatch.second << " instead of " << *mismatch.first;
}

Bitmap32 Copy(const Bitmap32& bitmap) {
  Bitmap32 copy(bitmap.Width(), bitmap.Height());
  std::ranges::copy(bitmap.Pixels(), copy.Pixels().begin());
  return copy;
}

// The levels this processor runs, the plain code included.
std::vector<SimdLevel> Levels() {
  std::vector<SimdLevel> levels;
  for (const SimdLevel level : kSimdLevels) {
    if (level <= SupportedSimdLevel()) levels.push_back(level);
  }
  return levels;
}

class BandedResampling : public testing::TestWithParam<ResamplerKind> {
 protected:
  // The source stretched by a resampler on one thread and by one on the bands; every stretch
  // after the first reuses both, as frames do.
  void ExpectSameBytes(const Bitmap32& source, const Stretch& stretch, Resampler& single,
                       Resampler& banded) {
    Bitmap32 expected(stretch.targetWidth, stretch.targetHeight);
    Bitmap32 actual(stretch.targetWidth, stretch.targetHeight);
    single.Stretch(source, expected);
    banded.Stretch(source, actual);
    ExpectSamePixels(expected, actual, Describe(stretch));
  }
};

// The bands the glass uses, on three threads so that the bands differ from the halves of two.
TEST_P(BandedResampling, TheGlassSizesOnTheBenchmarksPictures) {
  RowBands bands(3);
  const std::unique_ptr<Resampler> single = MakeResampler(GetParam());
  const std::unique_ptr<Resampler> banded = MakeResampler(GetParam(), bands);
  const Stretch stretches[] = {
      {960, 540, 1920, 1080}, {1920, 1080, 3840, 2160}, {480, 270, 1920, 1080},
      {200, 150, 400, 300},   {1920, 1080, 320, 180},
  };
  for (const Stretch& stretch : stretches) {
    for (const Bitmap32& source :
         {bench::NoiseImage(stretch.sourceWidth, stretch.sourceHeight),
          bench::DesktopImage(stretch.sourceWidth, stretch.sourceHeight)}) {
      ExpectSameBytes(source, stretch, *single, *banded);
      if (HasFailure()) return;
    }
  }
}

// Bands of a single row and more, at the sizes where the vector steps meet their ends, and
// pictures with fewer rows than threads.
TEST_P(BandedResampling, BandsOfARowAtEveryLevel) {
  RowBands bands(3, 1);
  std::mt19937 random(20261215);
  const Stretch stretches[] = {
      {1, 1, 17, 9},   {9, 1, 9, 31},     {2, 2, 3, 3},     {7, 5, 1, 1},         {5, 7, 1, 13},
      {17, 3, 65, 7},  {31, 33, 8, 64},   {64, 3, 63, 2},   {3, 64, 129, 127},    {40, 30, 1, 2},
      {1200, 3, 2, 3}, {64, 1200, 40, 3}, {48, 48, 160, 5}, {200, 150, 400, 300},
  };
  for (const SimdLevel level : Levels()) {
    const std::unique_ptr<Resampler> single = MakeResampler(GetParam(), level);
    const std::unique_ptr<Resampler> banded = MakeResampler(GetParam(), bands, level);
    for (const Stretch& stretch : stretches) {
      Bitmap32 source(stretch.sourceWidth, stretch.sourceHeight);
      for (std::uint32_t& pixel : source.Pixels()) pixel = random();
      SCOPED_TRACE(SimdLevelName(level));
      ExpectSameBytes(source, stretch, *single, *banded);
      if (HasFailure()) return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BandedResampling, testing::ValuesIn(testing_kinds::kAllKinds),
                         testing_kinds::KindParamName);

// Each effect on bands of rows, and the vertical mirror on bands of the upper half, against the
// effect on the whole bitmap: odd and even heights, bands of a row and more.
TEST(BandedEffects, BandsGiveTheWholeBitmapsBytes) {
  RowBands bands(3, 1);
  const struct {
    const char* name;
    void (*apply)(PixelRows rows, SimdLevel level);
  } rowEffects[] = {
      {"horizontal mirror",
       [](PixelRows rows, SimdLevel level) { TGraphicEffects::MirrorHorizontally(rows, level); }},
      {"negative",
       [](PixelRows rows, SimdLevel level) { TGraphicEffects::InvertColours(rows, level); }},
      {"grayscale", [](PixelRows rows, SimdLevel level) { ToGrayscale(rows, level); }},
      {"colour adjustment",
       [](PixelRows rows, SimdLevel level) {
         TGraphicEffects::AdjustHsl(rows, 0.3f, -0.2f, 0.1f, level);
       }},
      {"tone",
       [](PixelRows rows, SimdLevel level) { ApplyToneTable(rows, MakeToneTable(30, 45), level); }},
      {"tone at a contrast of 0",
       [](PixelRows rows, SimdLevel level) { ApplyToneTable(rows, MakeToneTable(-35, 0), level); }},
  };
  for (const SimdLevel level : Levels()) {
    SCOPED_TRACE(SimdLevelName(level));
    for (const auto& [width, height] :
         {std::pair{37, 1}, std::pair{19, 2}, std::pair{67, 7}, std::pair{960, 540}}) {
      const Bitmap32 picture = bench::NoiseImage(width, height);
      for (const auto& effect : rowEffects) {
        Bitmap32 expected = Copy(picture);
        Bitmap32 actual = Copy(picture);
        effect.apply(expected, level);
        bands.Run(height, width, [&](int, int rowBegin, int rowEnd) {
          effect.apply(PixelRows(actual, rowBegin, rowEnd), level);
        });
        ExpectSamePixels(expected, actual, effect.name);
      }
      Bitmap32 expected = Copy(picture);
      Bitmap32 actual = Copy(picture);
      TGraphicEffects::MirrorVertically(expected, level);
      bands.Run(height / 2, width, [&](int, int topBegin, int topEnd) {
        TGraphicEffects::SwapMirroredRows(actual, topBegin, topEnd, level);
      });
      ExpectSamePixels(expected, actual, "vertical mirror");
      for (std::size_t filter = 0; filter < kColourFilters.size(); ++filter) {
        const auto apply = [filter, level](PixelRows rows) {
          ApplyColourFilter(rows, static_cast<ColourFilter>(filter), {0x20C0FF, 0x401000}, level);
        };
        Bitmap32 filtered = Copy(picture);
        Bitmap32 filteredInBands = Copy(picture);
        apply(filtered);
        bands.Run(height, width, [&](int, int rowBegin, int rowEnd) {
          apply(PixelRows(filteredInBands, rowBegin, rowEnd));
        });
        ExpectSamePixels(filtered, filteredInBands, std::string(kColourFilters[filter]));
      }
    }
  }
}

}  // namespace
}  // namespace vellora
