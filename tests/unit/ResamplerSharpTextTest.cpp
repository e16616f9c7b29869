// Sharp text against shapes rendered exactly at the small and the large size: edges at several
// angles, stems narrower than a pixel and dots come out closer to the large render than Kernel
// Lanczos makes them, without its halo, while gentle gradients, faint texture and zooms outside
// 5/4 to 8 keep Lanczos' bytes; and a few glyphs of real text reach an SSIM that Lanczos does
// not.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "fakes/HeapAllocations.h"
#include "fidelity/FidelityMeasures.h"
#include "fixtures/SharpTextGlyphs.h"
#include "render/Resampler.h"
#include "render/RowBands.h"

namespace vellora {
namespace {

using fidelity::Box;
using fidelity::GreyImage;
using fidelity::Luma;
using fidelity::Ssim;

constexpr double kPi = 3.14159265358979323846;

// Whether a shape covers the point (x, y), in small pixels.
using Shape = std::function<bool(double x, double y)>;

// The shape as ink on paper at zoom times the small size, each pixel the coverage of 8 x 8
// samples.
Bitmap32 Render(const Shape& shape, int width, int height, int zoom, int ink, int paper) {
  constexpr int kSamples = 8;
  Bitmap32 image(width * zoom, height * zoom);
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      int covered = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          covered += shape((x + (sx + 0.5) / kSamples) / zoom, (y + (sy + 0.5) / kSamples) / zoom);
        }
      }
      const int level = static_cast<int>(
          std::lround(paper + (ink - paper) * covered / double(kSamples * kSamples)));
      image.At(x, y) = static_cast<std::uint32_t>(level) * 0x010101u | 0xFF000000u;
    }
  }
  return image;
}

Bitmap32 Stretched(ResamplerKind kind, const Bitmap32& source, int width, int height) {
  Bitmap32 target(width, height);
  MakeResampler(kind)->Stretch(source, target);
  return target;
}

// The ink on one side of a line through (7, 6) whose normal points at `degrees`.
Shape Edge(double degrees) {
  const double nx = std::cos(degrees * kPi / 180), ny = std::sin(degrees * kPi / 180);
  return [=](double x, double y) { return (x - 7.1) * nx + (y - 6.3) * ny < 0; };
}

TEST(SharpTextTest, ShapesComeCloserToTheLargeRenderThanLanczos) {
  constexpr int kWidth = 14, kHeight = 12, kInk = 40, kPaper = 220;
  // Each shape's SSIM gap (1 - SSIM) to the large render, at most this share of Lanczos'. A
  // stem thinner than half a pixel keeps the least of its advantage: its ink stays grey.
  const struct Case {
    const char* name;
    Shape shape;
    double share;
  } cases[] = {
      {"upright edge", Edge(0), 0.5},
      {"level edge", Edge(90), 0.5},
      {"edge at 20 degrees", Edge(20), 0.5},
      {"edge at 45 degrees", Edge(45), 0.5},
      {"edge at 70 degrees", Edge(70), 0.5},
      {"upright stem 0.6 px wide", [](double x, double) { return x >= 6.2 && x < 6.8; }, 0.7},
      {"level stem 0.4 px high", [](double, double y) { return y >= 5.5 && y < 5.9; }, 0.9},
      {"slanted stem 0.8 px wide",
       [](double x, double y) { return std::abs(x - 7 - 0.3 * (y - 6)) < 0.4; }, 0.6},
      {"dot 1.2 px across", [](double x, double y) { return std::hypot(x - 6.8, y - 5.4) < 0.6; },
       0.5},
      {"two strokes 1.5 px apart",
       [](double x, double) { return (x >= 5.2 && x < 6.1) || (x >= 7.6 && x < 8.5); }, 0.9},
  };
  for (const int zoom : {2, 3, 4}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " at zoom " + std::to_string(zoom));
      const Bitmap32 source = Render(c.shape, kWidth, kHeight, 1, kInk, kPaper);
      const GreyImage large = Luma(Render(c.shape, kWidth, kHeight, zoom, kInk, kPaper));
      const int width = kWidth * zoom, height = kHeight * zoom;
      const GreyImage sharp = Luma(Stretched(ResamplerKind::SharpText, source, width, height));
      const GreyImage lanczos =
          Luma(Stretched(ResamplerKind::KernelLanczos, source, width, height));
      const Box box{0, 0, width, height};
      const double sharpGap = 1 - Ssim(sharp, large, box);
      const double lanczosGap = 1 - Ssim(lanczos, large, box);
      EXPECT_LT(sharpGap, c.share * lanczosGap)
          << "Sharp text's SSIM gap " << sharpGap << ", Lanczos' " << lanczosGap;
      // Lanczos rings beside the ink by up to 20 levels; the steepened levels stay between ink
      // and paper, but for the faint last lobes of Lanczos a little further off.
      const auto [low, high] = std::ranges::minmax(sharp.Levels);
      EXPECT_GE(low, kInk - 2);
      EXPECT_LE(high, kPaper + 2);
    }
  }
}

// A source of 16 x 12 pixels: the level of each, from its coordinates.
Bitmap32 Picture(const std::function<int(int x, int y)>& level) {
  Bitmap32 image(16, 12);
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      image.At(x, y) = static_cast<std::uint32_t>(level(x, y)) * 0x010101u | 0xFF000000u;
    }
  }
  return image;
}

TEST(SharpTextTest, LowContrastsAndOtherZoomsKeepLanczosBytes) {
  // Contrasts below 24 levels within the 4 x 4 pixels around any place.
  const Bitmap32 gradient = Picture([](int x, int y) { return 40 + 4 * x + 2 * y; });
  const Bitmap32 texture = Picture([](int x, int y) { return 120 + (x * 7 + y * 13) % 20; });
  const Bitmap32 text = Picture([](int x, int y) { return (x * 5 + y * 3) % 4 == 0 ? 0 : 255; });
  const struct Case {
    const char* name;
    const Bitmap32& source;
    int width, height;
  } cases[] = {
      {"a gradient of 4 levels a pixel", gradient, 48, 36},
      {"faint texture", texture, 40, 30},
      {"text at zoom 1.2", text, 19, 14},
      {"text at zoom 9", text, 144, 108},
      {"text at zoom 3 across, 1.1 down", text, 48, 13},
      {"text reduced", text, 9, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bitmap32 sharp = Stretched(ResamplerKind::SharpText, c.source, c.width, c.height);
    const Bitmap32 lanczos = Stretched(ResamplerKind::KernelLanczos, c.source, c.width, c.height);
    EXPECT_TRUE(std::ranges::equal(sharp.Pixels(), lanczos.Pixels()));
  }
}

// Frames of unchanged sizes reuse the buffers of the first, on one thread and in bands.
TEST(SharpTextTest, FramesOfUnchangedSizeAllocateNothing) {
  const Bitmap32 text = Picture([](int x, int y) { return (x * 5 + y * 3) % 4 == 0 ? 0 : 255; });
  const Bitmap32 other = Picture([](int x, int y) { return (x + y) % 3 == 0 ? 30 : 200; });
  Bitmap32 target(48, 36);
  RowBands bands(3, 64);
  for (const int threads : {1, 3}) {
    SCOPED_TRACE(std::to_string(threads) + " threads");
    const std::unique_ptr<Resampler> resampler =
        threads == 1 ? MakeResampler(ResamplerKind::SharpText)
                     : MakeResampler(ResamplerKind::SharpText, bands);
    resampler->Stretch(text, target);
    const long long before = fakes::HeapAllocations();
    resampler->Stretch(other, target);
    resampler->Stretch(text, target);
    EXPECT_EQ(fakes::HeapAllocations() - before, 0);
  }
}

// The rows of hex coverage as dark text on white paper.
Bitmap32 Glyphs(std::span<const char* const> rows) {
  const auto width = static_cast<int>(std::strlen(rows[0]) / 2);
  Bitmap32 image(width, static_cast<int>(rows.size()));
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t paper =
          255 - static_cast<std::uint32_t>(std::stoi(std::string(rows[y] + 2 * x, 2), nullptr, 16));
      image.At(x, y) = paper * 0x010101u | 0xFF000000u;
    }
  }
  return image;
}

TEST(SharpTextTest, GlyphsReachAnSsimLanczosDoesNot) {
  // Sharp text reaches 0.911, Lanczos 0.847.
  constexpr double kFloor = 0.9;
  const Bitmap32 source = Glyphs(fixtures::kGlyphsSmall);
  const GreyImage large = Luma(Glyphs(fixtures::kGlyphsLarge));
  const Box box{0, 0, large.Width, large.Height};
  const double sharp = Ssim(
      Luma(Stretched(ResamplerKind::SharpText, source, large.Width, large.Height)), large, box);
  const double lanczos = Ssim(
      Luma(Stretched(ResamplerKind::KernelLanczos, source, large.Width, large.Height)), large, box);
  EXPECT_GE(sharp, kFloor);
  EXPECT_LT(lanczos, kFloor);
}

}  // namespace
}  // namespace vellora
