/*
 * Checks the single-bitmap image effects and the HSL conversions against worked values. The tests
 * cover empty bitmaps, mirror permutations, negatives, grayscale weights, RGB to HSL and back with
 * clamping and even rounding, AdjustHsl offsets, and fingerprints over the whole colour cube.
 * Helpers build numbered bitmaps, one-row bitmaps from pixel lists and a sample of the cube. A Hex
 * helper makes failures print colours as eight digits, and an FNV-1a fingerprint folds millions of
 * result words into one value to compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "render/GraphicEffects.h"

// Expected hues, saturations, lightnesses and colours were worked out by hand and checked with
// an independent reference that rounds every step to single precision.

namespace vellora {
namespace {

// The conversions give opaque results in every expectation here, so white and black carry alpha
// FF.
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kBlack = 0xFF000000u;

// Every pixel distinct, alpha included, so that any misplaced pixel shows.
Bitmap32 NumberedBitmap(int width, int height) {
  Bitmap32 bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The row number goes into the alpha byte, and each column adds 1, 2 and 3 to red, green and
      // blue. For example, pixel (2, 1) is 0x81422416.
      bitmap.At(x, y) = 0x01000000u * static_cast<std::uint32_t>(y) +
                        0x00010203u * static_cast<std::uint32_t>(x) + 0x80402010u;
    }
  }
  return bitmap;
}

Bitmap32 BitmapOf(const std::vector<std::uint32_t>& pixels) {
  // Builds one row whose width is the number of pixels given.
  Bitmap32 bitmap(static_cast<int>(pixels.size()), 1);
  std::copy(pixels.begin(), pixels.end(), bitmap.Pixels().begin());
  return bitmap;
}

std::vector<std::uint32_t> PixelsOf(const Bitmap32& bitmap) {
  // Copies the pixels into a vector so that EXPECT_EQ can compare whole images and print both
  // sides.
  return {bitmap.Pixels().begin(), bitmap.Pixels().end()};
}

// Colours spread over the whole cube, all distinct (the multiplier is odd), with every gray.
std::vector<std::uint32_t> SampleOfTheCube() {
  std::vector<std::uint32_t> colours;
  for (std::uint32_t i = 0; i < (1u << 17); ++i) {
    // Multiplying by an odd number is a bijection modulo 2^24, so the 2^17 colours differ. Alpha
    // is fixed at 5A, so a test can see it turned opaque. The grays appended after may repeat
    // colours already sampled.
    colours.push_back(0x5A000000u | ((i * 0x9E3779u) & 0xFFFFFFu));
  }
  for (std::uint32_t gray = 0; gray < 256; ++gray) colours.push_back(gray * 0x010101u);
  return colours;
}

// FNV-1a over the bytes of 32-bit words, lowest byte first.
class Fingerprint {
 public:
  void Add(std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) {
      // Each byte is XORed into the hash and then multiplied by the 64-bit FNV prime. Unsigned
      // overflow wraps the product modulo 2^64.
      value_ = (value_ ^ ((word >> shift) & 0xFF)) * 0x100000001B3u;
    }
  }
  std::uint64_t Value() const { return value_; }

 private:
  // The 64-bit FNV offset basis, the start value of every fingerprint.
  std::uint64_t value_ = 0xCBF29CE484222325u;
};

std::string Hex(std::uint32_t colour) {
  char text[9];
  static const char kDigits[] = "0123456789ABCDEF";
  // Most significant nibble first, upper case. For example, 0xFF0066CC gives "FF0066CC". Comparing
  // these strings instead of the words makes failures print readable colours.
  for (int i = 0; i < 8; ++i) text[i] = kDigits[(colour >> (28 - 4 * i)) & 0xF];
  text[8] = '\0';
  return text;
}

// Zero by zero, zero columns and zero rows: every effect must run without touching memory, and
// leave the size unchanged with no pixels.
TEST(GraphicEffectsTest, EmptyBitmapsAreLeftAlone) {
  const struct {
    const char* name;
    int width;
    int height;
  } sizes[] = {{"no pixels at all", 0, 0}, {"no columns", 0, 3}, {"no rows", 3, 0}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.name);
    Bitmap32 bitmap(size.width, size.height);
    TGraphicEffects::MirrorVertically(bitmap);
    TGraphicEffects::MirrorHorizontally(bitmap);
    TGraphicEffects::InvertColours(bitmap);
    TGraphicEffects::AdjustHsl(bitmap, 0.5f, 0.5f, 0.5f);
    ToGrayscale(bitmap);
    EXPECT_EQ(bitmap.Width(), size.width);
    EXPECT_EQ(bitmap.Height(), size.height);
    EXPECT_TRUE(bitmap.Pixels().empty());
  }
}

TEST(GraphicEffectsTest, MirrorsMoveEveryPixelToItsMirrorPlace) {
  const struct {
    const char* name;
    int width;
    int height;
  } sizes[] = {
      {"even by even", 4, 6},  {"odd by odd keeps the middle row and column", 5, 3},
      {"single pixel", 1, 1},  {"single row", 7, 1},
      {"single column", 1, 6},
  };
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.name);
    const int w = size.width;
    const int h = size.height;
    // Untouched reference; each mirrored copy is built separately from it.
    const Bitmap32 original = NumberedBitmap(w, h);

    Bitmap32 vertical = NumberedBitmap(w, h);
    TGraphicEffects::MirrorVertically(vertical);
    Bitmap32 horizontal = NumberedBitmap(w, h);
    TGraphicEffects::MirrorHorizontally(horizontal);
    Bitmap32 both = NumberedBitmap(w, h);
    TGraphicEffects::MirrorHorizontally(both);
    TGraphicEffects::MirrorVertically(both);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
        EXPECT_EQ(vertical.At(x, y), original.At(x, h - 1 - y));
        EXPECT_EQ(horizontal.At(x, y), original.At(w - 1 - x, y));
        // Mirroring both ways maps (x, y) to (w-1-x, h-1-y), whichever order the two mirrors run
        // in.
        EXPECT_EQ(both.At(x, y), original.At(w - 1 - x, h - 1 - y)) << "a half turn";
      }
    }

    // Each mirror is its own inverse, so a second pass must restore the numbered image exactly.
    TGraphicEffects::MirrorVertically(vertical);
    TGraphicEffects::MirrorHorizontally(horizontal);
    EXPECT_EQ(PixelsOf(vertical), PixelsOf(original)) << "twice restores";
    EXPECT_EQ(PixelsOf(horizontal), PixelsOf(original)) << "twice restores";
  }
}

// A 3 by 3 image whose pixels are 1 to 9 in reading order, so the expected vectors can be read off
// the rows.
TEST(GraphicEffectsTest, MirrorsOfASmallImageByHand) {
  Bitmap32 bitmap(3, 3);
  const std::uint32_t rows[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) bitmap.At(x, y) = rows[y][x];
  }
  TGraphicEffects::MirrorVertically(bitmap);
  EXPECT_EQ(PixelsOf(bitmap), (std::vector<std::uint32_t>{7, 8, 9, 4, 5, 6, 1, 2, 3}));
  TGraphicEffects::MirrorHorizontally(bitmap);
  EXPECT_EQ(PixelsOf(bitmap), (std::vector<std::uint32_t>{9, 8, 7, 6, 5, 4, 3, 2, 1}));
}

TEST(GraphicEffectsTest, InvertingFlipsColourBitsAndKeepsAlpha) {
  const struct {
    std::uint32_t before;
    std::uint32_t after;
  } rows[] = {
      {0xFF000000u, 0xFFFFFFFFu},
      {0x00FFFFFFu, 0x00000000u},
      {0x12345678u, 0x12CBA987u},
      {0x80FF8001u, 0x80007FFEu},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(Hex(row.before));
    // The second pixel is the expected result of the first. Inverting is its own inverse, so one
    // call checks both directions, e.g. 0x12345678 becomes 0x12CBA987 with each colour byte 255
    // minus itself.
    Bitmap32 bitmap = BitmapOf({row.before, row.after});
    TGraphicEffects::InvertColours(bitmap);
    EXPECT_EQ(PixelsOf(bitmap), (std::vector<std::uint32_t>{row.after, row.before}));
  }
}

// The red, green and blue weights are 61, 174 and 21, which add up to 256. The gray is the
// weighted sum shifted right by 8, so a gray input gives itself back, and alpha is kept.
TEST(GraphicEffectsTest, GrayscaleWeighsChannelsAndKeepsAlpha) {
  const struct {
    const char* name;
    std::uint32_t before;
    std::uint32_t after;
  } rows[] = {
      {"red: 61 * 255 >> 8 = 60", 0xFFFF0000u, 0xFF3C3C3Cu},
      {"green: 174 * 255 >> 8 = 173", 0x8000FF00u, 0x80ADADADu},
      {"blue: 21 * 255 >> 8 = 20", 0x000000FFu, 0x00141414u},
      {"white stays white", 0xFFFFFFFFu, 0xFFFFFFFFu},
      {"black stays black", 0x7F000000u, 0x7F000000u},
      {"grays stay as they are", 0x12808080u, 0x12808080u},
      {"(61 * 51 + 174 * 102 + 21 * 153) >> 8 = 94", 0xFF336699u, 0xFF5E5E5Eu},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Bitmap32 bitmap = BitmapOf({row.before});
    ToGrayscale(bitmap);
    EXPECT_EQ(bitmap.At(0, 0), row.after);
  }
}

// The weights add up to 256, so the gray of the negative is 255 minus the gray rounded up, not
// down: one less wherever the weighted sum is not a multiple of 256.
TEST(GraphicEffectsTest, GrayOfTheNegativeIsNotAlwaysTheNegativeOfTheGray) {
  // Red and a middle gray, run through the negative then grayscale, and in the other order.
  Bitmap32 negativeFirst = BitmapOf({0xFFFF0000u, 0xFF808080u});
  TGraphicEffects::InvertColours(negativeFirst);
  ToGrayscale(negativeFirst);
  Bitmap32 grayFirst = BitmapOf({0xFFFF0000u, 0xFF808080u});
  ToGrayscale(grayFirst);
  TGraphicEffects::InvertColours(grayFirst);

  // Red: the negative 00FFFF weighs 174 * 255 + 21 * 255 = 49725, whose gray is 194; the gray of
  // red is 60, whose negative is 195.
  EXPECT_EQ(negativeFirst.At(0, 0), 0xFFC2C2C2u);
  EXPECT_EQ(grayFirst.At(0, 0), 0xFFC3C3C3u);
  // A gray is its own gray: both orders agree.
  EXPECT_EQ(negativeFirst.At(1, 0), 0xFF7F7F7Fu);
  EXPECT_EQ(grayFirst.At(1, 0), 0xFF7F7F7Fu);
}

// Expected values are exact single-precision floats, so the comparison uses EXPECT_EQ rather than
// a tolerance.
TEST(HslColourTest, RgbToHslByHand) {
  const struct {
    std::uint32_t colour;
    float h;
    float s;
    float l;
  } rows[] = {
      {0xFF0000u, 0.0f, 1.0f, 0.5f},
      {0x0000FFu, 0.666666687f, 1.0f, 0.5f},
      {0x336699u, 0.583333313f, 0.50000006f, 0.400000006f},
      {0xC81E5Au, 0.941176474f, 0.739130437f, 0.450980395f},
      // Red largest and green below blue: the hue comes out negative and is turned once.
      {0xFF0080u, 0.916339874f, 1.0f, 0.5f},
      {0x808080u, 0.0f, 0.0f, 0.501960814f},
      {0x010203u, 0.583333313f, 0.49999994f, 0.00784313772f},
      {0xFEDCBAu, 0.0833333358f, 0.971428812f, 0.862745106f},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(Hex(row.colour));
    // The alpha byte must not change any of the three components.
    for (const std::uint32_t alpha : {0x00000000u, 0xFF000000u}) {
      const Hsl hsl = RgbToHsl(row.colour | alpha);
      EXPECT_EQ(hsl.H, row.h);
      EXPECT_EQ(hsl.S, row.s);
      EXPECT_EQ(hsl.L, row.l);
    }
  }
}

// HslToRgb wraps the hue into one turn, clamps the channels to 0 to 255 and gives an opaque
// colour. A hue of -0.25 and one of 1.75 both wrap to 0.75, so they give the same colour.
TEST(HslColourTest, HslToRgbByHand) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* name;
    float h;
    float s;
    float l;
    std::uint32_t colour;
  } rows[] = {
      {"pure red", 0.0f, 1.0f, 0.5f, 0xFFFF0000u},
      {"cyan", 0.5f, 1.0f, 0.5f, 0xFF00FFFFu},
      {"light rose", 0.95f, 0.3f, 0.7f, 0xFFC99CA9u},
      {"dark orange", 0.1f, 0.8f, 0.25f, 0xFF734A0Du},
      {"a negative hue counts from the end", -0.25f, 0.6f, 0.55f, 0xFF8C47D1u},
      {"a hue beyond one turn", 1.75f, 0.6f, 0.55f, 0xFF8C47D1u},
      {"no saturation is gray", 0.3f, 0.0f, 0.4f, 0xFF666666u},
      {"lightness above 1 stops at white", 0.0f, 0.0f, 2.0f, kWhite},
      {"lightness below 0 stops at black", 0.0f, 0.0f, -1.0f, kBlack},
      {"saturation above 1 stops at full red", 0.0f, 2.0f, 0.5f, 0xFFFF0000u},
      {"a colour above white stops at white", 0.2f, 0.5f, 1.5f, kWhite},
      {"a colour below black stops at black", 0.2f, 0.5f, -0.5f, kBlack},
      {"an undefined lightness gives black", 0.0f, 0.0f, nan, kBlack},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Hex(HslToRgb(row.h, row.s, row.l)), Hex(row.colour));
  }
}

// Lightnesses whose 255 L is exactly a half in single precision: rounding to the nearest even
// byte, where rounding halves up or away from zero would give one more on 0.5 and 2.5.
TEST(HslColourTest, HalvesRoundToTheEvenByte) {
  const struct {
    std::uint32_t lightnessBits;
    std::uint32_t gray;
  } rows[] = {
      {0x3B008081u, 0}, {0x3BC0C0C1u, 2}, {0x3C20A0A1u, 2}, {0x3C60E0E1u, 4}, {0x3F000000u, 128},
  };
  for (const auto& row : rows) {
    // The lightness is built from its exact bit pattern, so no decimal literal rounds it. The
    // trace prints 255 L to show the half.
    const float lightness = std::bit_cast<float>(row.lightnessBits);
    SCOPED_TRACE(testing::Message() << "255 L = " << 255.0f * lightness);
    EXPECT_EQ(HslToRgb(0.0f, 0.0f, lightness), 0xFF000000u | row.gray * 0x010101u);
  }
}

TEST(AdjustHslTest, AllThreeOffsetsOnARowOfPixels) {
  // Five pixels with alphas FF, 00, 80, FF and 12; every result comes back with alpha FF.
  Bitmap32 bitmap = BitmapOf({0xFF336699u, 0x00C81E5Au, 0x80FF0080u, 0xFFFEDCBAu, 0x12808080u});
  TGraphicEffects::AdjustHsl(bitmap, 0.25f, -0.125f, 0.0625f);
  EXPECT_EQ(PixelsOf(bitmap), (std::vector<std::uint32_t>{0xFFA24AA2u, 0xFFB9CF37u, 0xFFF1F12Eu,
                                                          0xFFDCFCDCu, 0xFF909090u}));
}

// Colours met again, far apart, in another order and with another alpha, convert as they did
// the first time and as they do alone; more colours than a small table of converted colours
// could hold.
TEST(AdjustHslTest, ColoursMetAgainConvertAlike) {
  std::vector<std::uint32_t> colours;
  // The odd multiplier keeps the 5000 colours distinct.
  for (std::uint32_t i = 0; i < 5000; ++i) colours.push_back((i * 0x2F5A1Du) & 0xFFFFFFu);
  std::vector<std::uint32_t> pixels;
  for (const std::uint32_t colour : colours) pixels.push_back(colour);
  // The image is three blocks: the colours in order with alpha 0, reversed with alpha FF, and in
  // order again with alpha 80. Colour i therefore sits at i, at 2n - 1 - i and at 2n + i.
  for (auto it = colours.rbegin(); it != colours.rend(); ++it) pixels.push_back(*it | 0xFF000000u);
  for (const std::uint32_t colour : colours) pixels.push_back(colour | 0x80000000u);
  Bitmap32 bitmap = BitmapOf(pixels);
  TGraphicEffects::AdjustHsl(bitmap, -0.2f, 0.3f, -0.1f);

  const std::size_t n = colours.size();
  // Every seventh colour is converted alone and must match all three of its places in the long
  // row.
  for (std::size_t i = 0; i < n; i += 7) {
    SCOPED_TRACE(Hex(colours[i]));
    Bitmap32 alone = BitmapOf({colours[i]});
    TGraphicEffects::AdjustHsl(alone, -0.2f, 0.3f, -0.1f);
    EXPECT_EQ(bitmap.Pixels()[i], alone.At(0, 0));
    EXPECT_EQ(bitmap.Pixels()[2 * n - 1 - i], alone.At(0, 0));
    EXPECT_EQ(bitmap.Pixels()[2 * n + i], alone.At(0, 0));
  }
}

// The input alpha 20 becomes FF in every result. Saturation of +1 or -1 reaches full colour or
// gray, and lightness of +1 or -1 reaches white or black.
TEST(AdjustHslTest, OffsetsByHand) {
  const struct {
    const char* name;
    std::uint32_t before;
    float hue;
    float saturation;
    float lightness;
    std::uint32_t after;
  } rows[] = {
      {"saturation up to full", 0x20336699u, 0.0f, 1.0f, 0.0f, 0xFF0066CCu},
      {"saturation down to none is gray", 0x20336699u, 0.0f, -1.0f, 0.0f, 0xFF666666u},
      {"a third of a turn", 0xFFFF0000u, 1.0f / 3, 0.0f, 0.0f, 0xFF00FF00u},
      {"half a turn", 0xFFFF0000u, 0.5f, 0.0f, 0.0f, 0xFF00FFFFu},
      {"lightness up to white", 0xFF336699u, 0.0f, 0.0f, 1.0f, kWhite},
      {"lightness down to black", 0xFF336699u, 0.0f, 0.0f, -1.0f, kBlack},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Bitmap32 bitmap = BitmapOf({row.before});
    TGraphicEffects::AdjustHsl(bitmap, row.hue, row.saturation, row.lightness);
    EXPECT_EQ(Hex(bitmap.At(0, 0)), Hex(row.after));
  }
}

// A gray has hue 0, red, so saturating it tints it red; a hue offset picks another tint. The
// odd bytes of the darkest grays come from the blue channel's hue landing within rounding of
// two thirds.
TEST(AdjustHslTest, SaturatedGraysTakeTheHueOfTheOffset) {
  // Each gray is tinted at four hue offsets with saturation raised by 0.5.
  const struct {
    const char* name;
    float hue;
  } tints[] = {{"red", 0.0f}, {"green", 1.0f / 3}, {"blue", 2.0f / 3}, {"cyan", 0.5f}};
  const struct {
    std::uint32_t gray;
    std::uint32_t tinted[4];
  } rows[] = {
      {0, {kBlack, kBlack, kBlack, kBlack}},
      {1, {0xFF020001u, 0xFF000200u, 0xFF000002u, 0xFF000202u}},
      {50, {0xFF4B1919u, 0xFF194B19u, 0xFF19194Bu, 0xFF194B4Bu}},
      {100, {0xFF963232u, 0xFF329632u, 0xFF323296u, 0xFF329696u}},
      {127, {0xFFBE4040u, 0xFF40BE40u, 0xFF4040BEu, 0xFF40BFBEu}},
      {128, {0xFFC04141u, 0xFF41C041u, 0xFF4141C0u, 0xFF41C0C0u}},
      {200, {0xFFE4ADADu, 0xFFADE4ADu, 0xFFADADE4u, 0xFFADE4E4u}},
      {255, {kWhite, kWhite, kWhite, kWhite}},
  };
  for (const auto& row : rows) {
    for (int t = 0; t < 4; ++t) {
      SCOPED_TRACE(testing::Message() << "gray " << row.gray << " tinted " << tints[t].name);
      Bitmap32 bitmap = BitmapOf({0x40000000u | row.gray * 0x010101u});
      TGraphicEffects::AdjustHsl(bitmap, tints[t].hue, 0.5f, 0.0f);
      EXPECT_EQ(Hex(bitmap.At(0, 0)), Hex(row.tinted[t]));
      // Only grays 50 to 200 are converted back to check that the hue lands within 0.01 of the
      // offset and the saturation within 0.01 of 0.5. The darkest and lightest rows are left out
      // of this check.
      if (row.gray >= 50 && row.gray <= 200) {
        const Hsl tinted = RgbToHsl(bitmap.At(0, 0));
        EXPECT_NEAR(tinted.H, tints[t].hue, 0.01f);
        EXPECT_NEAR(tinted.S, 0.5f, 0.01f);
      }
    }
  }
}

TEST(AdjustHslTest, GrayscaleThenSaturationGivesRedTints) {
  Bitmap32 bitmap = BitmapOf({0xFFFF0000u, 0x80336699u, 0x0000FF00u});
  ToGrayscale(bitmap);
  // ToGrayscale keeps the alphas 80 and 00, but AdjustHsl makes every pixel opaque.
  TGraphicEffects::AdjustHsl(bitmap, 0.0f, 0.5f, 0.0f);
  // Grays 60, 94 and 173.
  EXPECT_EQ(PixelsOf(bitmap), (std::vector<std::uint32_t>{0xFF5A1E1Eu, 0xFF8D2F2Fu, 0xFFD68484u}));
}

// No offset, or whole turns of hue, bring every colour back; only alpha changes, to opaque.
TEST(AdjustHslTest, NoOffsetAndWholeTurnsKeepColours) {
  const std::vector<std::uint32_t> colours = SampleOfTheCube();
  const struct {
    const char* name;
    float hue;
  } rows[] = {{"no offset", 0.0f}, {"one turn forward", 1.0f}, {"one turn back", -1.0f}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Bitmap32 bitmap = BitmapOf(colours);
    TGraphicEffects::AdjustHsl(bitmap, row.hue, 0.0f, 0.0f);
    int mismatches = 0;
    // At most five failures are reported per row, which keeps the output short when many colours
    // go wrong.
    for (std::size_t i = 0; i < colours.size() && mismatches < 5; ++i) {
      const std::uint32_t expected = colours[i] | 0xFF000000u;
      if (bitmap.Pixels()[i] != expected) {
        ++mismatches;
        ADD_FAILURE() << Hex(colours[i]) << " came back as " << Hex(bitmap.Pixels()[i]);
      }
    }
  }
}

TEST(AdjustHslTest, FullLightnessOffsetsGiveWhiteOrBlack) {
  const std::vector<std::uint32_t> colours = SampleOfTheCube();
  const struct {
    const char* name;
    float lightness;
    float saturation;
    std::uint32_t expected;
  } rows[] = {
      {"up", 1.0f, 0.0f, kWhite},
      {"up with more saturation", 1.0f, 0.75f, kWhite},
      {"down", -1.0f, 0.0f, kBlack},
      {"down with more saturation", -1.0f, 0.75f, kBlack},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Bitmap32 bitmap = BitmapOf(colours);
    // With the lightness offset at +1 or -1, the hue of 0.3 and the extra saturation make no
    // difference: every colour must become exactly white or black.
    TGraphicEffects::AdjustHsl(bitmap, 0.3f, row.saturation, row.lightness);
    int mismatches = 0;
    for (std::size_t i = 0; i < colours.size() && mismatches < 5; ++i) {
      if (bitmap.Pixels()[i] != row.expected) {
        ++mismatches;
        ADD_FAILURE() << Hex(colours[i]) << " became " << Hex(bitmap.Pixels()[i]);
      }
    }
  }
}

// Every colour of the cube in order, each result word added to a fingerprint. The expected
// values come from an independent reference that rounds every step to single precision; a
// build that fuses a multiply and an add, or keeps excess precision, changes some bytes and so
// the fingerprint, which a table of chosen colours would hardly notice.
TEST(HslColourTest, WholeCubeFingerprints) {
  Fingerprint hsl;
  for (std::uint32_t colour = 0; colour < (1u << 24); ++colour) {
    const Hsl converted = RgbToHsl(colour);
    // The raw bits are hashed, so a negative zero or a different NaN changes the fingerprint just
    // as a changed value does.
    hsl.Add(std::bit_cast<std::uint32_t>(converted.H));
    hsl.Add(std::bit_cast<std::uint32_t>(converted.S));
    hsl.Add(std::bit_cast<std::uint32_t>(converted.L));
  }
  EXPECT_EQ(hsl.Value(), 0x070A6D192D622CD2u) << "RgbToHsl";

  const struct {
    float hue;
    float saturation;
    float lightness;
    std::uint64_t fingerprint;
  } rows[] = {
      {0.25f, 0.1f, -0.1f, 0xB1DE58E7C7FAD59Eu},
      {0.0f, 0.5f, 0.0f, 0x541A2446230E9995u},
  };
  constexpr int kSliceRows = 256;
  // A 4096 by 256 slice holds 2^20 pixels and is reused for each pass.
  Bitmap32 slice(4096, kSliceRows);
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message()
                 << "AdjustHsl " << row.hue << ", " << row.saturation << ", " << row.lightness);
    Fingerprint adjusted;
    // Sixteen passes of 2^20 consecutive colours cover the whole cube in order. Each pass
    // overwrites the slice, adjusts it and hashes the result.
    for (std::uint32_t first = 0; first < (1u << 24); first += 4096 * kSliceRows) {
      std::uint32_t colour = first;
      for (std::uint32_t& pixel : slice.Pixels()) pixel = colour++;
      TGraphicEffects::AdjustHsl(slice, row.hue, row.saturation, row.lightness);
      for (const std::uint32_t pixel : slice.Pixels()) adjusted.Add(pixel);
    }
    EXPECT_EQ(adjusted.Value(), row.fingerprint);
  }
}

}  // namespace
}  // namespace vellora
