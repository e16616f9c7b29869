#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ResamplerKinds.h"
#include "render/Resampler.h"
#include "render/SimdLevel.h"

// Every vector path of every resampler gives the bytes of the plain code: random images at
// random sizes, the sizes where vector steps meet their ends, and images that push the sums of
// the kernels to their limits.

namespace vellora {
namespace {

struct Size {
  int width;
  int height;
};

struct Stretch {
  Size source;
  Size target;
};

std::string Describe(const Stretch& stretch) {
  return std::to_string(stretch.source.width) + "x" + std::to_string(stretch.source.height) +
         " to " + std::to_string(stretch.target.width) + "x" +
         std::to_string(stretch.target.height);
}

// The levels above Plain that this processor runs.
std::vector<SimdLevel> VectorLevels() {
  std::vector<SimdLevel> levels;
  for (SimdLevel level : kSimdLevels) {
    if (level != SimdLevel::Plain && level <= SupportedSimdLevel()) levels.push_back(level);
  }
  return levels;
}

constexpr int kPictureKinds = 5;

// Fills a bitmap with one of the pictures that matter to resampling: noise in every channel,
// alpha included; black and white stripes or checks, whose sharp edges drive the overshooting
// kernels to their largest and smallest sums; a smooth ramp; and white with one darker pixel.
Bitmap32 Picture(Size size, int kind, std::mt19937& random) {
  Bitmap32 bitmap(size.width, size.height);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      std::uint32_t& pixel = bitmap.At(x, y);
      switch (kind % kPictureKinds) {
        case 0:
          pixel = static_cast<std::uint32_t>(random());
          break;
        case 1:
          pixel = (x + y) % 2 ? 0xFFFFFFFFu : 0u;
          break;
        case 2:
          pixel = x % 3 == 0 ? 0xFFFFFFFFu : 0x00000000u;
          break;
        case 3:
          pixel = static_cast<std::uint32_t>((x * 7 + y * 3) & 0xFF) * 0x01010101u;
          break;
        default:
          // White but for one pixel a step darker: block sums of averaging fall just short of a
          // multiple of the block's pixel count.
          pixel = x == 0 && y == 0 ? 0xFEFEFEFEu : 0xFFFFFFFFu;
          break;
      }
    }
  }
  return bitmap;
}

class ResamplerExactness : public testing::TestWithParam<ResamplerKind> {
 protected:
  // Stretches the picture with the plain resampler and with each vector level; every byte
  // must agree. Every call after the first reuses the resamplers, as frames do.
  void ExpectSameBytes(const Stretch& stretch, int pictureKind) {
    const Bitmap32 source = Picture(stretch.source, pictureKind, random_);
    Bitmap32 expected(stretch.target.width, stretch.target.height);
    plain_->Stretch(source, expected);
    for (std::size_t i = 0; i < levels_.size(); ++i) {
      Bitmap32 actual(stretch.target.width, stretch.target.height);
      vector_[i]->Stretch(source, actual);
      const auto want = expected.Pixels();
      const auto got = actual.Pixels();
      for (std::size_t p = 0; p < want.size(); ++p) {
        if (want[p] != got[p]) {
          ADD_FAILURE() << SimdLevelName(levels_[i]) << ", " << Describe(stretch) << ", picture "
                        << pictureKind % 4 << ": pixel (" << p % stretch.target.width << ", "
                        << p / stretch.target.width << ") is " << std::hex << got[p]
                        << " instead of " << want[p];
          return;
        }
      }
    }
  }

  void SetUp() override {
    plain_ = MakeResampler(GetParam(), SimdLevel::Plain);
    levels_ = VectorLevels();
    for (SimdLevel level : levels_) vector_.push_back(MakeResampler(GetParam(), level));
  }

  std::mt19937 random_{20261215};
  std::unique_ptr<Resampler> plain_;
  std::vector<SimdLevel> levels_;
  std::vector<std::unique_ptr<Resampler>> vector_;
};

TEST_P(ResamplerExactness, RandomSizesInEveryDirection) {
  if (levels_.empty()) GTEST_SKIP() << "no vector instructions on this processor";
  // Small sources, so that every stretch enlarges, reduces, or does both, one per direction.
  std::uniform_int_distribution<int> sourceSide(1, 48);
  std::uniform_int_distribution<int> targetSide(1, 160);
  for (int i = 0; i < 160; ++i) {
    const Stretch stretch{{sourceSide(random_), sourceSide(random_)},
                          {targetSide(random_), targetSide(random_)}};
    ExpectSameBytes(stretch, i);
    if (HasFailure()) return;
  }
}

TEST_P(ResamplerExactness, SizesWhereVectorStepsEnd) {
  if (levels_.empty()) GTEST_SKIP() << "no vector instructions on this processor";
  const Stretch stretches[] = {
      {{1, 1}, {17, 9}},        {{1, 9}, {33, 9}},        {{9, 1}, {9, 31}},
      {{2, 2}, {3, 3}},         {{7, 5}, {1, 1}},         {{5, 7}, {1, 13}},
      {{15, 15}, {16, 16}},     {{16, 16}, {15, 15}},     {{17, 3}, {65, 7}},
      {{31, 33}, {8, 64}},      {{64, 3}, {63, 2}},       {{3, 64}, {129, 127}},
      {{200, 150}, {400, 300}}, {{480, 270}, {1920, 30}}, {{1920, 8}, {320, 2}},
  };
  for (const Stretch& stretch : stretches) {
    for (int picture = 0; picture < kPictureKinds; ++picture) ExpectSameBytes(stretch, picture);
    if (HasFailure()) return;
  }
}

// Reductions far beyond 2:1, where a kernel's span grows to hundreds of taps, more than a vector
// pass sums at once, and box averaging adds up long blocks.
TEST_P(ResamplerExactness, StrongReductions) {
  if (levels_.empty()) GTEST_SKIP() << "no vector instructions on this processor";
  const Stretch stretches[] = {
      {{1200, 3}, {2, 3}},   {{3, 1200}, {3, 2}},   {{700, 40}, {3, 1}},
      {{1023, 17}, {4, 16}}, {{64, 1200}, {40, 3}}, {{1920, 1080}, {320, 2}},
  };
  for (const Stretch& stretch : stretches) {
    for (int picture = 0; picture < kPictureKinds; ++picture) ExpectSameBytes(stretch, picture);
    if (HasFailure()) return;
  }
}

// Whole screens reduced to a pixel: blocks too large for the narrow sums of the vector paths.
TEST_P(ResamplerExactness, ScreensReducedToAPixel) {
  if (levels_.empty()) GTEST_SKIP() << "no vector instructions on this processor";
  const Stretch stretches[] = {
      {{256, 256}, {1, 1}}, {{2900, 2900}, {1, 1}}, {{3000, 2900}, {1, 1}}};
  for (const Stretch& stretch : stretches) ExpectSameBytes(stretch, 4);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ResamplerExactness, testing::ValuesIn(testing_kinds::kAllKinds),
                         testing_kinds::KindParamName);

}  // namespace
}  // namespace vellora
