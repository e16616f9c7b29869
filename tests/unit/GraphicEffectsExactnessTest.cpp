// Every vector level of the image effects gives exactly the bytes of the plain code: on random
// images of sizes that leave every kind of row tail, and for AdjustHsl on a dense sample of the
// colour cube with offsets that push the arithmetic to its limits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <span>
#include <vector>

#include "render/ColourFilters.h"
#include "render/ColourVision.h"
#include "render/GraphicEffects.h"

namespace vellora {
namespace {

// The levels this processor runs, other than the plain reference.
std::vector<SimdLevel> VectorLevels() {
  std::vector<SimdLevel> levels;
  for (const SimdLevel level : kSimdLevels) {
    if (level != SimdLevel::Plain && level <= SupportedSimdLevel()) levels.push_back(level);
  }
  return levels;
}

Bitmap32 RandomBitmap(int width, int height, std::mt19937& random) {
  Bitmap32 bitmap(width, height);
  for (std::uint32_t& pixel : bitmap.Pixels()) pixel = random();
  return bitmap;
}

// Few colours in runs, as on a screen, so that AdjustHsl finds most of them already converted
// and meets a new one now and then at any place in a group of pixels.
Bitmap32 ScreenLikeBitmap(int width, int height, std::mt19937& random) {
  std::vector<std::uint32_t> palette(12);
  for (std::uint32_t& colour : palette) colour = random();
  Bitmap32 bitmap(width, height);
  std::uint32_t colour = palette[0];
  for (std::uint32_t& pixel : bitmap.Pixels()) {
    if (random() % 5 == 0) colour = palette[random() % palette.size()];
    pixel = random() % 97 == 0 ? random() : colour;
  }
  return bitmap;
}

Bitmap32 Copy(const Bitmap32& bitmap) {
  Bitmap32 copy(bitmap.Width(), bitmap.Height());
  std::copy(bitmap.Pixels().begin(), bitmap.Pixels().end(), copy.Pixels().begin());
  return copy;
}

// The first differing pixel, so that a failure names its place.
void ExpectSamePixels(const Bitmap32& expected, const Bitmap32& actual) {
  ASSERT_EQ(expected.Width(), actual.Width());
  ASSERT_EQ(expected.Height(), actual.Height());
  const auto e = expected.Pixels();
  const auto a = actual.Pixels();
  const auto mismatch = std::mismatch(e.begin(), e.end(), a.begin());
  if (mismatch.first == e.end()) return;
  const auto index = mismatch.first - e.begin();
  ADD_FAILURE() << "pixel " << index % expected.Width() << "," << index / expected.Width()
                << std::hex << ": expected " << *mismatch.first << ", got " << *mismatch.second;
}

struct Effect {
  const char* name;
  void (*apply)(Bitmap32& bitmap, SimdLevel level);
};

const Effect kEffects[] = {
    {"vertical flip", [](Bitmap32& b, SimdLevel l) { TGraphicEffects::MirrorVertically(b, l); }},
    {"horizontal flip",
     [](Bitmap32& b, SimdLevel l) { TGraphicEffects::MirrorHorizontally(b, l); }},
    {"negative", [](Bitmap32& b, SimdLevel l) { TGraphicEffects::InvertColours(b, l); }},
    {"grayscale", [](Bitmap32& b, SimdLevel l) { ToGrayscale(b, l); }},
    {"lightness inversion", [](Bitmap32& b, SimdLevel l) { InvertLightness(b, l); }},
    {"two colours",
     [](Bitmap32& b, SimdLevel l) { ApplyTwoColours(b, {0x2080FF, 0xF0E010}, l); }},
    {"colour adjustment",
     [](Bitmap32& b, SimdLevel l) { TGraphicEffects::AdjustHsl(b, 0.37f, 0.21f, -0.13f, l); }},
    {"protan", [](Bitmap32& b, SimdLevel l) { CorrectColourVision(b, ColourVision::Protan, l); }},
    {"deutan", [](Bitmap32& b, SimdLevel l) { CorrectColourVision(b, ColourVision::Deutan, l); }},
    {"tritan", [](Bitmap32& b, SimdLevel l) { CorrectColourVision(b, ColourVision::Tritan, l); }},
    {"protan seen",
     [](Bitmap32& b, SimdLevel l) { SimulateColourVision(b, ColourVision::Protan, l); }},
    {"deutan seen",
     [](Bitmap32& b, SimdLevel l) { SimulateColourVision(b, ColourVision::Deutan, l); }},
    {"tritan seen",
     [](Bitmap32& b, SimdLevel l) { SimulateColourVision(b, ColourVision::Tritan, l); }},
};

TEST(GraphicEffectsExactnessTest, EveryLevelMatchesThePlainCodeOnRandomImages) {
  // Single pixels, rows and columns, widths around the vector widths of 4 and 8 and the
  // reversal's blocks of 8 and 16 pixels from both ends, and larger odd sizes.
  const struct {
    int width;
    int height;
  } sizes[] = {{1, 1},  {1, 9},  {9, 1},   {2, 3},  {3, 2},    {4, 4},  {5, 3},  {7, 5},  {8, 2},
               {9, 9},  {12, 3}, {15, 4},  {16, 5}, {17, 3},   {23, 2}, {24, 3}, {31, 6}, {32, 3},
               {33, 7}, {40, 1}, {47, 11}, {64, 2}, {101, 37}, {0, 4},  {4, 0}};
  std::mt19937 random(20240611);
  for (const SimdLevel level : VectorLevels()) {
    for (const auto& size : sizes) {
      for (const auto make : {RandomBitmap, ScreenLikeBitmap}) {
        const Bitmap32 original = make(size.width, size.height, random);
        for (const Effect& effect : kEffects) {
          SCOPED_TRACE(testing::Message() << SimdLevelName(level) << ", " << effect.name << ", "
                                          << size.width << "x" << size.height);
          Bitmap32 expected = Copy(original);
          effect.apply(expected, SimdLevel::Plain);
          Bitmap32 actual = Copy(original);
          effect.apply(actual, level);
          ExpectSamePixels(expected, actual);
        }
      }
    }
  }
}

// The colours of the sample: spread over the whole cube (the multiplier is odd, so all differ),
// every gray, and every mix of the extreme and middle bytes, where the maximum, the minimum and
// the hue sectors tie. Their alphas vary, which the conversion ignores.
std::vector<std::uint32_t> DenseSampleOfTheCube() {
  std::vector<std::uint32_t> colours;
  for (std::uint32_t i = 0; i < (1u << 18); ++i) {
    colours.push_back((i * 0x2E5BF271u & 0xFF000000u) | ((i * 0x9E3779u) & 0xFFFFFFu));
  }
  for (std::uint32_t gray = 0; gray < 256; ++gray) colours.push_back(gray * 0x010101u);
  const std::uint32_t bytes[] = {0, 1, 2, 126, 127, 128, 129, 253, 254, 255};
  for (const std::uint32_t r : bytes) {
    for (const std::uint32_t g : bytes) {
      for (const std::uint32_t b : bytes) colours.push_back(0x80000000u | r << 16 | g << 8 | b);
    }
  }
  return colours;
}

TEST(GraphicEffectsExactnessTest, AdjustHslMatchesThePlainCodeForAwkwardOffsets) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  constexpr float kTiny = std::numeric_limits<float>::denorm_min();
  const struct {
    const char* name;
    float hue;
    float saturation;
    float lightness;
  } rows[] = {
      {"none: the round trip alone", 0.0f, 0.0f, 0.0f},
      {"negative zeros", -0.0f, -0.0f, -0.0f},
      {"the slider extremes", 1.0f, 1.0f, -1.0f},
      {"the other extremes", -1.0f, -1.0f, 1.0f},
      {"ordinary offsets", 0.37f, 0.21f, -0.13f},
      {"a third of a turn back", -1.0f / 3, 0.05f, 0.02f},
      {"saturation and lightness beyond the range", 0.1f, 2.5f, -1.75f},
      {"the opposite beyond the range", -0.6f, -3.0f, 4.0f},
      {"a tiny negative hue, whose fraction rounds to a whole turn", -1e-9f, 0.0f, 0.0f},
      {"the smallest hue", kTiny, 0.3f, 0.0f},
      {"hues past 2^23, all whole", 9e6f, 0.2f, 0.1f},
      {"a hue far below zero", -3.5e7f, 0.4f, -0.2f},
      {"a huge hue", 3e38f, 0.0f, 0.0f},
      {"an infinite hue", kInfinity, 0.1f, 0.0f},
      {"a negative infinite hue", -kInfinity, 0.0f, 0.1f},
      {"an undefined hue", kNaN, 0.2f, 0.0f},
      {"an undefined saturation", 0.25f, kNaN, 0.0f},
      {"an undefined lightness", 0.25f, 0.1f, kNaN},
      {"infinite saturation and lightness", 0.5f, kInfinity, -kInfinity},
      {"everything undefined", kNaN, kNaN, kNaN},
  };
  const std::vector<std::uint32_t> colours = DenseSampleOfTheCube();
  // A prime width leaves a different tail behind every vector width.
  constexpr int kWidth = 509;
  const int height = static_cast<int>((colours.size() + kWidth - 1) / kWidth);
  Bitmap32 original(kWidth, height);
  std::copy(colours.begin(), colours.end(), original.Pixels().begin());
  for (const auto& row : rows) {
    Bitmap32 expected = Copy(original);
    TGraphicEffects::AdjustHsl(expected, row.hue, row.saturation, row.lightness, SimdLevel::Plain);
    for (const SimdLevel level : VectorLevels()) {
      SCOPED_TRACE(testing::Message() << SimdLevelName(level) << ", " << row.name);
      Bitmap32 actual = Copy(original);
      TGraphicEffects::AdjustHsl(actual, row.hue, row.saturation, row.lightness, level);
      ExpectSamePixels(expected, actual);
    }
  }
}

// The colour-vision filters on the dense sample: their vector code works the correction's tenths
// in floats and brings the linear light to 12 bits by a multiply, each exact within its bounds.
TEST(GraphicEffectsExactnessTest, ColourVisionMatchesThePlainCodeOnADenseSample) {
  const std::vector<std::uint32_t> colours = DenseSampleOfTheCube();
  constexpr int kWidth = 509;
  Bitmap32 original(kWidth, static_cast<int>((colours.size() + kWidth - 1) / kWidth));
  std::copy(colours.begin(), colours.end(), original.Pixels().begin());
  for (const Effect& effect : std::span(kEffects).last(6)) {
    Bitmap32 expected = Copy(original);
    effect.apply(expected, SimdLevel::Plain);
    for (const SimdLevel level : VectorLevels()) {
      SCOPED_TRACE(testing::Message() << SimdLevelName(level) << ", " << effect.name);
      Bitmap32 actual = Copy(original);
      effect.apply(actual, level);
      ExpectSamePixels(expected, actual);
    }
  }
}

// The two-colour scheme works the luma's division by 1000 and the mix's by 255 by multiplies:
// every colour gives its luma, and every luma every mix of a text and a background byte, as in
// the plain code.
TEST(GraphicEffectsExactnessTest, TwoColoursMatchThePlainCodeOnEveryColourAndEveryMix) {
  Bitmap32 everyColour(4096, 4096);
  std::uint32_t colour = 0;
  for (std::uint32_t& pixel : everyColour.Pixels()) {
    pixel = (colour * 0x9E3779B1u & 0xFF000000u) | colour;
    ++colour;
  }
  Bitmap32 expected = Copy(everyColour);
  MixTwoColours(expected, 0x000000, 0xFFFFFF, SimdLevel::Plain);
  // A gray's luma is its byte.
  Bitmap32 grays(256, 1);
  for (std::uint32_t gray = 0; gray < 256; ++gray) {
    grays.At(static_cast<int>(gray), 0) = (gray * 37 % 256) << 24 | gray * 0x010101u;
  }
  for (const SimdLevel level : VectorLevels()) {
    SCOPED_TRACE(SimdLevelName(level));
    Bitmap32 actual = Copy(everyColour);
    MixTwoColours(actual, 0x000000, 0xFFFFFF, level);
    ExpectSamePixels(expected, actual);
    for (std::uint32_t text = 0; text < 256 && !HasFailure(); ++text) {
      for (std::uint32_t background = 0; background < 256; ++background) {
        Bitmap32 mixed = Copy(grays);
        MixTwoColours(mixed, text * 0x010101u, background * 0x010101u, SimdLevel::Plain);
        Bitmap32 mixedAtLevel = Copy(grays);
        MixTwoColours(mixedAtLevel, text * 0x010101u, background * 0x010101u, level);
        ExpectSamePixels(mixed, mixedAtLevel);
        if (HasFailure()) break;
      }
    }
  }
}

}  // namespace
}  // namespace vellora
