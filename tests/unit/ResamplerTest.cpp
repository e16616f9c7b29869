/*
 * Checks the resamplers that stretch a Bitmap32 source into a target of another size, each made by
 * MakeResampler and driven through Stretch. One group of tests compares grey images against
 * expected levels worked out by hand, including how rounding ties and clamping come out. The other
 * tests check properties over every kind and every size change in kSizeChanges: equal sizes copy
 * unchanged, flat images stay flat, channels stay independent, nothing is written outside the
 * target, a reused resampler matches a fresh one, and empty bitmaps are handled. The helpers build
 * grey, random and flat bitmaps. Stretched gives each call a fresh resampler and serves as the
 * reference result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ResamplerKinds.h"
#include "render/Resampler.h"
#include "render/ResamplerKernels.h"

namespace vellora {
namespace {

using testing_kinds::kAllKinds;
using testing_kinds::KindName;

// A grey level in all four channels, alpha included.
std::uint32_t Grey(std::uint8_t level) { return level * 0x01010101u; }

// Grey levels row by row.
struct GreyImage {
  // Row length in pixels; the height is levels.size() / width, so levels must hold whole rows,
  // e.g. width 3 with six levels gives a 3 x 2 image.
  int width;
  std::vector<std::uint8_t> levels;

  Bitmap32 ToBitmap() const {
    Bitmap32 bitmap(width, static_cast<int>(levels.size()) / width);
    // Index i walks levels in row order and writes the pixel at the same flat index, so the levels
    // read left to right, top row first.
    for (std::size_t i = 0; i < levels.size(); ++i) bitmap.Pixels()[i] = Grey(levels[i]);
    return bitmap;
  }
};

// Each pixel takes one whole 32-bit draw, so all four channels, alpha included, vary; each test
// seeds its own generator so its images repeat from run to run.
Bitmap32 RandomBitmap(int width, int height, std::mt19937& random) {
  Bitmap32 bitmap(width, height);
  for (std::uint32_t& pixel : bitmap.Pixels()) pixel = random();
  return bitmap;
}

Bitmap32 FlatBitmap(int width, int height, std::uint32_t pixel) {
  Bitmap32 bitmap(width, height);
  for (std::uint32_t& each : bitmap.Pixels()) each = pixel;
  return bitmap;
}

// Copies the pixels into a vector, so EXPECT_EQ compares and prints whole images at once.
std::vector<std::uint32_t> PixelsOf(const Bitmap32& bitmap) {
  return {bitmap.Pixels().begin(), bitmap.Pixels().end()};
}

// A new resampler for every call, so nothing is carried over from an earlier stretch;
// ReusedResamplerGivesTheResultOfAFreshOne relies on this as its reference.
Bitmap32 Stretched(ResamplerKind kind, const Bitmap32& source, int width, int height) {
  Bitmap32 target(width, height);
  MakeResampler(kind)->Stretch(source, target);
  return target;
}

// One source size and one target size, with a label for the failure trace.
struct SizeChange {
  const char* why;
  int sourceWidth;
  int sourceHeight;
  int targetWidth;
  int targetHeight;
};

// Every path of every resampler: bilinear, box averaging and kernels, enlarging and reducing.
constexpr SizeChange kSizeChanges[] = {
    {"enlarging", 7, 5, 16, 9},
    {"reducing", 16, 9, 7, 5},
    {"enlarging across, reducing down", 6, 9, 13, 4},
    {"enlarging one direction only", 6, 5, 6, 11},
    {"a single-row source", 9, 1, 4, 3},
    {"a single-column source", 1, 6, 3, 13},
};

// Maps each quality to the resampler kind it selects; note that KernelLinear selects
// KernelTriangle, which is not the kind with the matching name.
TEST(ResamplerForTest, EachQualitySelectsItsResampler) {
  const struct {
    Quality quality;
    ResamplerKind kind;
  } rows[] = {
      {Quality::Nearest, ResamplerKind::Nearest},
      {Quality::Draft, ResamplerKind::Draft},
      {Quality::Linear, ResamplerKind::Linear},
      {Quality::KernelBox, ResamplerKind::KernelBox},
      {Quality::KernelLinear, ResamplerKind::KernelTriangle},
      {Quality::KernelSpline, ResamplerKind::KernelSpline},
      {Quality::KernelLanczos, ResamplerKind::KernelLanczos},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(KindName(row.kind));
    EXPECT_EQ(ResamplerFor(row.quality), row.kind);
  }
}

// Expected levels worked out independently from the resampling rules with exact fractions. Grey
// images: the channels are independent, which ChannelsAreIndependent checks on its own.
TEST(ResamplerTest, WorkedExamples) {
  // The target size is taken from the expected image, e.g. Nearest 3 x 2 to 7 x 3 picks columns x
  // * 3 / 7 = 0,0,0,1,1,2,2 and rows y * 2 / 3 = 0,0,1, giving 10,10,10,20,20,30,30 twice and then
  // the row from 40; a single target column instead takes the middle source column, 4 wide giving
  // column 1.
  const struct {
    ResamplerKind kind;
    const char* why;
    GreyImage source;
    GreyImage expected;
  } rows[] = {
      {ResamplerKind::Nearest,
       "enlarging repeats columns and rows by truncated x * Sw / Dw",
       {3, {10, 20, 30, 40, 50, 60}},
       {7, {10, 10, 10, 20, 20, 30, 30, 10, 10, 10, 20, 20, 30, 30, 40, 40, 40, 50, 50, 60, 60}}},
      {ResamplerKind::Nearest,
       "reducing skips columns and rows",
       {5, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150}},
       {2, {10, 30, 60, 80}}},
      {ResamplerKind::Nearest,
       "a single target column takes the middle source column, rounded down",
       {4, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120}},
       {1, {20, 60}}},
      {ResamplerKind::Nearest,
       "a single-row source",
       {4, {10, 20, 30, 40}},
       {6, {10, 10, 20, 30, 30, 40, 10, 10, 20, 30, 30, 40}}},
      {ResamplerKind::Nearest,
       "a single-column source into a single row takes the middle row",
       {1, {10, 20, 30, 40}},
       {3, {20, 20, 20}}},
      {ResamplerKind::Draft,
       "enlarging interpolates bilinearly, rounding down after each direction",
       {2, {50, 166, 202, 255, 230, 155}},
       {3, {50, 108, 166, 110, 155, 201, 202, 228, 255, 218, 206, 194, 230, 192, 155}}},
      {ResamplerKind::Draft,
       "reducing averages blocks whose truncated 16.16 edges leave out the last column",
       {4, {68, 178, 108, 210, 248, 219, 36, 191}},
       {3, {158, 198, 72}}},
      {ResamplerKind::Draft,
       "a single-row reduction averages blocks too",
       {7, {10, 20, 30, 40, 50, 60, 70}},
       {3, {15, 35, 55}}},
      {ResamplerKind::Draft,
       "a single-row source cannot interpolate bilinearly: triangle kernel",
       {5, {5, 0, 255, 234, 0}},
       {4, {3, 101, 243, 55, 3, 101, 243, 55}}},
      {ResamplerKind::Draft,
       "a single-column source cannot interpolate bilinearly: triangle kernel",
       {1, {19, 0, 255, 45}},
       {2, {13, 13, 119, 119, 104, 104}}},
      {ResamplerKind::Draft,
       "enlarging one direction is enough for bilinear",
       {2, {166, 207, 96, 195, 220, 23, 82, 109, 138, 229}},
       {3, {142, 172, 203, 220, 121, 23, 119, 153, 189}}},
      {ResamplerKind::Linear,
       "enlarging both directions interpolates bilinearly",
       {2, {50, 166, 202, 255, 230, 155}},
       {3, {50, 108, 166, 110, 155, 201, 202, 228, 255, 218, 206, 194, 230, 192, 155}}},
      {ResamplerKind::Linear,
       "reducing uses the widened triangle kernel",
       {4, {68, 178, 108, 210, 248, 219, 36, 191}},
       {3, {169, 139, 164}}},
      {ResamplerKind::Linear,
       "a single-row source uses the triangle kernel",
       {4, {110, 223, 120, 189}},
       {3, {141, 174, 169}}},
      {ResamplerKind::Linear,
       "a single-column source uses the triangle kernel",
       {1, {248, 35, 255, 60, 27}},
       {1, {197, 122, 146, 34}}},
      {ResamplerKind::Linear,
       "enlarging only one direction uses the triangle kernel",
       {5, {247, 255, 255, 86, 122, 0, 238, 255, 137, 255}},
       {4, {248, 255, 160, 113, 152, 249, 174, 170, 56, 244, 189, 226}}},
      {ResamplerKind::KernelBox,
       "a centre half-way between two columns takes both, then the first loses its weight",
       {2, {141, 253, 59, 139}},
       {4, {141, 141, 253, 253, 59, 59, 139, 139, 59, 59, 139, 139}}},
      {ResamplerKind::KernelBox,
       "reducing widens the box, closed at both ends",
       {3, {20, 238, 14, 148, 179, 100}},
       {2, {167, 107}}},
      {ResamplerKind::KernelBox,
       "a single-row source",
       {3, {54, 117, 235}},
       {2, {96, 195, 96, 195, 96, 195}}},
      {ResamplerKind::KernelBox,
       "a single-column source",
       {1, {255, 0, 161}},
       {3, {84, 84, 84, 107, 107, 107}}},
      {ResamplerKind::KernelTriangle,
       "enlarging, with one floor of the two-dimensional sum",
       {3, {59, 184, 132, 158, 155, 70}},
       {4, {59, 137, 164, 132, 83, 141, 154, 116, 133, 151, 133, 85, 158, 156, 123, 70}}},
      {ResamplerKind::KernelTriangle,
       "reducing widens the kernel; edge columns repeat",
       {4, {68, 178, 108, 210, 248, 219, 36, 191}},
       {3, {169, 139, 164}}},
      {ResamplerKind::KernelTriangle,
       "reducing 16 to 3 gives weights with ties, rounded to even",
       {16, {130, 183, 14, 238, 127, 26, 80, 57, 190, 240, 126, 194, 52, 127, 6, 110}},
       {3, {120, 129, 108}}},
      {ResamplerKind::KernelTriangle,
       "a single-row source",
       {5, {112, 126, 193, 188, 25}},
       {4, {115, 152, 190, 63, 115, 152, 190, 63}}},
      {ResamplerKind::KernelTriangle,
       "a single-column source",
       {1, {73, 88, 0, 103}},
       {1, {77, 46, 74}}},
      {ResamplerKind::KernelSpline,
       "enlarging",
       {2, {66, 62, 255, 0}},
       {4, {82, 75, 64, 57, 151, 119, 71, 40, 220, 162, 78, 22}}},
      {ResamplerKind::KernelSpline,
       "reducing widens the kernel",
       {3, {255, 0, 255, 255, 255, 0, 255, 0, 0, 255, 255, 0, 0, 0, 255}},
       {2, {189, 116, 126, 109}}},
      {ResamplerKind::KernelSpline,
       "the unscaled direction still blends neighbours, corrected to 256 in the middle tap",
       {3, {0, 255, 0, 90, 30, 200}},
       {3, {46, 159, 55, 61, 118, 107, 76, 78, 158}}},
      {ResamplerKind::KernelSpline,
       "a single-row source",
       {5, {0, 255, 255, 255, 0}},
       {2, {138, 139}}},
      {ResamplerKind::KernelSpline,
       "a single-column source",
       {1, {249, 49, 8, 103}},
       {1, {145, 70}}},
      {ResamplerKind::KernelLanczos,
       "enlarging overshoots and clamps",
       {2, {79, 245, 50, 204}},
       {3, {67, 164, 255, 51, 144, 237, 35, 123, 213}}},
      {ResamplerKind::KernelLanczos,
       "reducing widens the kernel",
       {7, {0, 9, 225, 216, 255, 0, 253, 0, 0, 150, 255, 0, 255, 58}},
       {4, {0, 182, 166, 134}}},
      {ResamplerKind::KernelLanczos,
       "a single-row source",
       {5, {0, 255, 255, 255, 0}},
       {2, {172, 174}}},
      {ResamplerKind::KernelLanczos,
       "a single-column source",
       {1, {210, 78, 0, 100, 214}},
       {1, {102, 111}}},
  };
  // Each row is checked on its own, and the trace names the kind and the case, so one failure does
  // not hide the others.
  for (const auto& row : rows) {
    SCOPED_TRACE(KindName(row.kind) + ": " + row.why);
    const Bitmap32 expected = row.expected.ToBitmap();
    const Bitmap32 target =
        Stretched(row.kind, row.source.ToBitmap(), expected.Width(), expected.Height());
    EXPECT_EQ(PixelsOf(target), PixelsOf(expected));
  }
}

TEST(ResamplerTest, TiesRoundToEven) {
  // Bilinear 3 -> 256 puts columns 43 and 44 exactly 2.5/256 and 5.5/256 past source column 0:
  // 2.5 rounds to 2 and 5.5 to 6.
  const Bitmap32 stripes = GreyImage{3, {0, 255, 0, 255, 0, 255}}.ToBitmap();
  // With the neighbour at 255, weight 2 gives 255 * 2 / 256 = 1.99, kept as 1, and weight 6 gives
  // 5.98, kept as 5; rounding ties upward would give weights 3 and 6 and rounding down would give
  // 2 and 5, producing 2,5 or 1,4 instead of 1,5.
  for (ResamplerKind kind : {ResamplerKind::Draft, ResamplerKind::Linear}) {
    SCOPED_TRACE(KindName(kind));
    const Bitmap32 target = Stretched(kind, stripes, 256, 3);
    EXPECT_EQ(target.At(43, 0), Grey(1));
    EXPECT_EQ(target.At(44, 0), Grey(5));
  }

  // Reducing 512 to 1 makes every box weight 256 / 512 = 1/2, which rounds to 0: with no tap
  // left, the column under the centre, 255, is taken alone.
  Bitmap32 ramp(512, 1);
  // Columns 2k and 2k+1 both hold level k, so the lone column 255 holds 127.
  for (int x = 0; x < 512; ++x) ramp.At(x, 0) = Grey(static_cast<std::uint8_t>(x / 2));
  EXPECT_EQ(Stretched(ResamplerKind::KernelBox, ramp, 1, 1).At(0, 0), Grey(127));
}

// Reducing 1000 to 2 makes every box weight round(256 / 500) = 1 on 500 columns: the middle tap
// takes off the 244 too many and weighs -243, so the sums leave 0..255 and clamp.
TEST(ResamplerTest, BoxKernelClampsAStrongReduction) {
  // Every column but the two middle taps is 255, so the sum is about 255 * 499 / 256 = 497, far
  // above the range, and it must clamp to 255 rather than wrap.
  Bitmap32 darkMiddles = FlatBitmap(1000, 1, Grey(255));
  darkMiddles.At(249, 0) = darkMiddles.At(749, 0) = Grey(0);
  EXPECT_EQ(PixelsOf(Stretched(ResamplerKind::KernelBox, darkMiddles, 2, 1)),
            (std::vector<std::uint32_t>{Grey(255), Grey(255)}));

  // Here only the middle taps are bright, so the sum is about 255 * -243 / 256 = -242, and it must
  // clamp to 0.
  Bitmap32 brightMiddles = FlatBitmap(1000, 1, Grey(0));
  brightMiddles.At(249, 0) = brightMiddles.At(749, 0) = Grey(255);
  EXPECT_EQ(PixelsOf(Stretched(ResamplerKind::KernelBox, brightMiddles, 2, 1)),
            (std::vector<std::uint32_t>{Grey(0), Grey(0)}));
}

// Spline and Lanczos weights are evaluated in double precision. These lie within 6e-7 of a half,
// the closest found by a high-precision search over sizes up to 700: each must round to the
// side of the exact value.
TEST(KernelWeightTest, NearTiesRoundLikeTheExactValue) {
  // Each row gives a kernel, a distance and a scale as exact ratios, the integer weight
  // KernelWeight must return, and the exact value as text for the trace; e.g. Lanczos at 2041/890
  // with scale 28/445 is 0.4999999958, so the weight must be 0 and not 1.
  const struct {
    Kernel kernel;
    ExactRatio distance;
    ExactRatio scale;
    int weight;
    const char* exact;
  } rows[] = {
      {Kernel::Lanczos, {2041, 890}, {28, 445}, 0, "0.4999999958, reducing 445 to 28"},
      {Kernel::Lanczos, {2041, 890}, {84, 445}, 1, "1.4999999874, reducing 445 to 84"},
      {Kernel::Lanczos, {-189, 674}, {196, 337}, 128, "128.4999999425, reducing 337 to 196"},
      {Kernel::Lanczos, {-2746, 1382}, {491, 691}, -1, "-0.5000000584, reducing 691 to 491"},
      {Kernel::Lanczos, {-1460, 778}, {227, 389}, -4, "-4.4999997879, reducing 389 to 227"},
      {Kernel::Lanczos, {-1055, 826}, {1, 1}, -35, "-35.4999997132, enlarging to 413"},
      {Kernel::Lanczos, {965, 1138}, {376, 569}, 26, "25.5000005344, reducing 569 to 376"},
      {Kernel::Lanczos, {2179, 1168}, {1, 1}, -9, "-8.5000005442, enlarging to 584"},
      {Kernel::Spline, {54, 1134}, {5, 567}, 1, "1.4999999048, reducing 567 to 5"},
      {Kernel::Spline, {-1083, 1212}, {563, 606}, 53, "53.4999998970, reducing 606 to 563"},
      {Kernel::Spline, {36, 756}, {10, 378}, 4, "4.4999997143, reducing 378 to 10"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.exact);
    EXPECT_EQ(KernelWeight(row.kernel, row.distance, row.scale), row.weight);
  }
}

// Random pixels, alpha included, must come back bit for bit from every kind when source and target
// sizes are equal.
TEST(ResamplerTest, EqualSizesCopyUnchanged) {
  std::mt19937 random(1);
  const Bitmap32 source = RandomBitmap(7, 5, random);
  for (ResamplerKind kind : kAllKinds) {
    SCOPED_TRACE(KindName(kind));
    EXPECT_EQ(PixelsOf(Stretched(kind, source, 7, 5)), PixelsOf(source));
  }
}

TEST(ResamplerTest, FlatImageStaysFlat) {
  // Channels of different levels, alpha included; the extreme sizes must not crash either.
  constexpr std::uint32_t kPixel = 0x80FF3C01;
  // The shared size changes, plus extremes that exercise single pixels and very large reductions.
  std::vector<SizeChange> changes(std::begin(kSizeChanges), std::end(kSizeChanges));
  changes.push_back({"a single pixel enlarged", 1, 1, 300, 200});
  changes.push_back({"reduced to a single pixel", 1200, 900, 1, 1});
  changes.push_back({"reduced to a single row", 2000, 3, 7, 1});
  for (ResamplerKind kind : kAllKinds) {
    for (const SizeChange& change : changes) {
      SCOPED_TRACE(KindName(kind) + ": " + change.why);
      const Bitmap32 source = FlatBitmap(change.sourceWidth, change.sourceHeight, kPixel);
      const Bitmap32 target = Stretched(kind, source, change.targetWidth, change.targetHeight);
      // Any weights that lost or gained in total would shift a flat channel by a level or more,
      // and with four different channel levels that would show in at least one of them.
      EXPECT_EQ(PixelsOf(target),
                PixelsOf(FlatBitmap(change.targetWidth, change.targetHeight, kPixel)));
    }
  }
}

// Each channel of a colour image comes out as that channel alone would, resampled as grey.
TEST(ResamplerTest, ChannelsAreIndependent) {
  std::mt19937 random(2);
  for (ResamplerKind kind : kAllKinds) {
    for (const SizeChange& change : kSizeChanges) {
      SCOPED_TRACE(KindName(kind) + ": " + change.why);
      const Bitmap32 source = RandomBitmap(change.sourceWidth, change.sourceHeight, random);
      const Bitmap32 target = Stretched(kind, source, change.targetWidth, change.targetHeight);
      // Shifts 0, 8, 16 and 24 pick each of the four bytes of a pixel in turn.
      for (int shift = 0; shift < 32; shift += 8) {
        SCOPED_TRACE("channel at bit " + std::to_string(shift));
        std::vector<std::uint8_t> levels;
        for (std::uint32_t pixel : source.Pixels()) levels.push_back((pixel >> shift) & 0xFF);
        // The grey image repeats the channel in all four bytes, so only its low byte is compared
        // with the channel taken from the colour result.
        const Bitmap32 grey = Stretched(kind, GreyImage{change.sourceWidth, levels}.ToBitmap(),
                                        change.targetWidth, change.targetHeight);
        for (std::size_t i = 0; i < grey.Pixels().size(); ++i) {
          // ASSERT stops the whole test at the first differing pixel, so one broken path does not
          // flood the output.
          ASSERT_EQ((target.Pixels()[i] >> shift) & 0xFF, grey.Pixels()[i] & 0xFF) << "pixel " << i;
        }
      }
    }
  }
}

// Pixels of the exact size with sentinels before and after them.
class GuardedPixelStorage final : public PixelStorage {
 public:
  // Number of 32-bit words guarded on each side of the pixels.
  static constexpr std::size_t kGuard = 64;
  // Value written into every guard word and expected there afterwards.
  static constexpr std::uint32_t kSentinel = 0xDEADBEEF;

  // Lays out front guard, width * height zeroed pixels, then back guard, and returns a pointer
  // just past the front guard.
  std::uint32_t* Allocate(int width, int height) override {
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    pixels_.assign(count + 2 * kGuard, kSentinel);
    std::fill_n(pixels_.begin() + kGuard, count, 0);
    return pixels_.data() + kGuard;
  }

  // True only if both the first and the last kGuard words still hold the sentinel.
  bool GuardsIntact() const {
    const auto intact = [](auto begin) {
      return std::all_of(begin, begin + kGuard, [](std::uint32_t p) { return p == kSentinel; });
    };
    return intact(pixels_.begin()) && intact(pixels_.end() - kGuard);
  }

 private:
  std::vector<std::uint32_t> pixels_;
};

TEST(ResamplerTest, WritesNothingAroundTheTarget) {
  std::mt19937 random(3);
  for (ResamplerKind kind : kAllKinds) {
    for (const SizeChange& change : kSizeChanges) {
      SCOPED_TRACE(KindName(kind) + ": " + change.why);
      auto storage = std::make_unique<GuardedPixelStorage>();
      // The reference is kept before ownership moves into the target; after the move the
      // unique_ptr is empty, and the storage lives exactly as long as the target.
      const GuardedPixelStorage& guarded = *storage;
      Bitmap32 target(std::move(storage));
      // Sizing the target goes through Allocate, which places the guards around exactly this many
      // pixels.
      target.SetSize(change.targetWidth, change.targetHeight);
      MakeResampler(kind)->Stretch(RandomBitmap(change.sourceWidth, change.sourceHeight, random),
                                   target);
      EXPECT_TRUE(guarded.GuardsIntact());
    }
  }
}

// A resampler keeps weight tables and filtered rows between frames; none of it may leak into a
// frame with new pixels or new sizes.
TEST(ResamplerTest, ReusedResamplerGivesTheResultOfAFreshOne) {
  // Most frames differ from the previous one only in pixels or only in one size, so state kept
  // under the wrong condition shows up at the frame that changes it.
  const SizeChange frames[] = {
      {"first frame", 9, 7, 20, 15},
      {"new pixels", 9, 7, 20, 15},
      {"new source size", 11, 6, 20, 15},
      {"new target size", 11, 6, 5, 4},
      {"back to the first sizes", 9, 7, 20, 15},
      {"two rows, which every destination row blends", 5, 2, 9, 4},
      {"new pixels in the two rows", 5, 2, 9, 4},
  };
  std::mt19937 random(4);
  for (ResamplerKind kind : kAllKinds) {
    // One resampler per kind serves every frame in order, while Stretched makes a fresh one for
    // the comparison.
    const std::unique_ptr<Resampler> reused = MakeResampler(kind);
    for (const SizeChange& frame : frames) {
      SCOPED_TRACE(KindName(kind) + ": " + frame.why);
      const Bitmap32 source = RandomBitmap(frame.sourceWidth, frame.sourceHeight, random);
      Bitmap32 target(frame.targetWidth, frame.targetHeight);
      reused->Stretch(source, target);
      EXPECT_EQ(PixelsOf(target),
                PixelsOf(Stretched(kind, source, frame.targetWidth, frame.targetHeight)));
    }
  }
}

// A source with zero width must leave a filled target untouched, and a target with zero height
// must stay empty without a fault.
TEST(ResamplerTest, EmptyBitmapLeavesTheTargetAsItIs) {
  const Bitmap32 empty(0, 4);
  const Bitmap32 source = FlatBitmap(3, 3, Grey(200));
  for (ResamplerKind kind : kAllKinds) {
    SCOPED_TRACE(KindName(kind));
    Bitmap32 target = FlatBitmap(5, 5, Grey(7));
    MakeResampler(kind)->Stretch(empty, target);
    EXPECT_EQ(PixelsOf(target), PixelsOf(FlatBitmap(5, 5, Grey(7))));
    Bitmap32 emptyTarget(4, 0);
    MakeResampler(kind)->Stretch(source, emptyTarget);
    EXPECT_TRUE(emptyTarget.Empty());
  }
}

}  // namespace
}  // namespace vellora
