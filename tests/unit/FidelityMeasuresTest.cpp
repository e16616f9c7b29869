#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fidelity/FidelityMeasures.h"

namespace vellora::fidelity {
namespace {

GreyImage Rows(std::vector<std::vector<double>> rows) {
  GreyImage image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < image.Height; ++y) {
    for (int x = 0; x < image.Width; ++x) image.At(x, y) = rows[y][x];
  }
  return image;
}

// A picture with structure everywhere: no two neighbours alike.
GreyImage Pattern(int width, int height) {
  GreyImage image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.At(x, y) = (x * 37 + y * 91 + x * y * 13) % 256;
  }
  return image;
}

Box Whole(const GreyImage& image) { return {0, 0, image.Width, image.Height}; }

TEST(FidelityMeasuresTest, SsimOfKnownPairs) {
  const GreyImage pattern = Pattern(20, 16);
  GreyImage inverted = pattern;
  for (double& level : inverted.Levels) level = 255 - level;
  // Flat pictures: no variance, so only the means count:
  // (2 x 100 x 120 + c1) / (100^2 + 120^2 + c1) with c1 = 2.55^2.
  const double c1 = 2.55 * 2.55;
  struct Case {
    const char* Name;
    GreyImage A, B;
    double Low, High;
  };
  const Case cases[] = {
      {"a picture with itself", pattern, pattern, 1, 1},
      {"flat 100 against flat 120", GreyImage(12, 12, 100), GreyImage(12, 12, 120),
       (24000 + c1) / (24400 + c1), (24000 + c1) / (24400 + c1)},
      {"a picture against its negative", pattern, inverted, -1, -0.5},
  };
  for (const Case& c : cases) {
    const double ssim = Ssim(c.A, c.B, Whole(c.A));
    EXPECT_GE(ssim, c.Low - 1e-12) << c.Name;
    EXPECT_LE(ssim, c.High + 1e-12) << c.Name;
  }
}

TEST(FidelityMeasuresTest, SsimCountsOnlyTheBoxAndItsWindow) {
  const GreyImage a = Pattern(40, 20);
  GreyImage b = a;
  b.At(39, 19) = 0;  // more than the window's radius of 5 from the box
  EXPECT_DOUBLE_EQ(Ssim(a, b, {2, 2, 30, 12}), 1);
  b.At(33, 10) = 0;  // within the window of the box's last column
  EXPECT_LT(Ssim(a, b, {2, 2, 30, 12}), 1);
  // A box at the picture's edge.
  EXPECT_LT(Ssim(a, b, {30, 10, 40, 20}), 1);
}

TEST(FidelityMeasuresTest, EdgeWidthFromTenToNinetyPercent) {
  struct Case {
    const char* Name;
    std::vector<double> Row;
    double Paper, Ink;
    double Width;
  };
  const Case cases[] = {
      // The crossings lie at 2.1 and 2.9, interpolated between the two pixels.
      {"a step", {0, 0, 0, 255, 255, 255}, 0, 255, 0.8},
      // A ramp over four pixels: 10% at 2.4, 90% at 5.6.
      {"a ramp", {0, 0, 0, 63.75, 127.5, 191.25, 255, 255}, 0, 255, 3.2},
      {"a falling ramp, dark on light", {255, 255, 191.25, 127.5, 63.75, 0, 0}, 255, 0, 3.2},
      // A rise and a fall: both count.
      {"a stem", {0, 0, 255, 255, 0, 0}, 0, 255, 0.8},
      // Overshoot past the ink: the crossings lie between 0 and 270, 0.8 x 255 / 270 apart.
      {"ringing", {0, -20, 0, 270, 250, 255}, 0, 255, 0.8 * 255 / 270},
  };
  for (const Case& c : cases) {
    const GreyImage image = Rows({c.Row, c.Row});
    const std::optional<double> width = EdgeWidth(image, Whole(image), c.Paper, c.Ink);
    ASSERT_TRUE(width.has_value()) << c.Name;
    EXPECT_NEAR(*width, c.Width, 1e-9) << c.Name;
  }
}

TEST(FidelityMeasuresTest, NoEdgeWidthWhereNothingGoesFromPaperToInk) {
  const std::vector<std::vector<double>> pictures[] = {
      {{128, 128, 128}, {128, 128, 128}},
      // A stem narrower than a pixel never reaches 90%.
      {{0, 0, 180, 0, 0}},
  };
  for (const auto& rows : pictures) {
    const GreyImage image = Rows(rows);
    EXPECT_FALSE(EdgeWidth(image, Whole(image), 0, 255).has_value());
  }
}

TEST(FidelityMeasuresTest, AreaAverageWeighsThePartsOfPixelsItCovers) {
  struct Case {
    const char* Name;
    GreyImage Input;
    int Width, Height;
    std::vector<double> Levels;
  };
  const Case cases[] = {
      {"by 2", Rows({{0, 4, 8, 8}, {4, 8, 0, 0}}), 2, 1, {4, 4}},
      // By 1.5: the middle pixel is shared half and half.
      {"by 1.5", Rows({{0, 30, 90}}), 2, 1, {10, 70}},
      {"by 3 down, 1 across", Rows({{3}, {6}, {9}}), 1, 1, {6}},
      {"unchanged", Rows({{1, 2}, {3, 4}}), 2, 2, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    const GreyImage reduced = AreaAverage(c.Input, c.Width, c.Height);
    ASSERT_EQ(reduced.Levels.size(), c.Levels.size()) << c.Name;
    for (std::size_t i = 0; i < c.Levels.size(); ++i) {
      EXPECT_NEAR(reduced.Levels[i], c.Levels[i], 1e-9) << c.Name << " " << i;
    }
  }
}

TEST(FidelityMeasuresTest, InkErrorOfAnOutputAveragedBackDown) {
  const GreyImage input = Rows({{0, 255}, {255, 0}});
  // Each pixel repeated 2 x 2 holds the ink exactly.
  const GreyImage repeated =
      Rows({{0, 0, 255, 255}, {0, 0, 255, 255}, {255, 255, 0, 0}, {255, 255, 0, 0}});
  EXPECT_DOUBLE_EQ(InkError(input, repeated, Whole(input)), 0);
  // Spread half a pixel too far: each output pixel averages a quarter of the other level.
  const GreyImage spread =
      Rows({{0, 0, 127.5, 255}, {0, 0, 127.5, 255}, {255, 255, 127.5, 0}, {255, 255, 127.5, 0}});
  EXPECT_DOUBLE_EQ(InkError(input, spread, Whole(input)), 63.75 / 2);
}

TEST(FidelityMeasuresTest, LumaOfGreyKeepsItsLevel) {
  Bitmap32 image(3, 1);
  image.At(0, 0) = 0x00808080;
  image.At(1, 0) = 0x00FF0000;
  image.At(2, 0) = 0x000000FF;
  const GreyImage luma = Luma(image);
  EXPECT_NEAR(luma.At(0, 0), 128, 1e-9);
  EXPECT_NEAR(luma.At(1, 0), 0.299 * 255, 1e-9);
  EXPECT_NEAR(luma.At(2, 0), 0.114 * 255, 1e-9);
}

}  // namespace
}  // namespace vellora::fidelity
