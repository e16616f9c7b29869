/*
 * Holds the plain scalar effect kernels and gathers them in a table of function pointers.
 * KernelsFor picks the AVX2 or SSE2 table on x86 builds and the plain table otherwise. Each public
 * effect looks the table up on every call and runs the chosen kernel: mirrors work row by row,
 * while pixel-wise effects take a band as one flat span.
 */
#include "render/GraphicEffects.h"

#include <algorithm>

#include "render/GraphicEffectsKernels.h"

namespace vellora {
namespace {

// Saturation and lightness leave 0..1 only through an offset; a NaN offset stays NaN.
float LimitToUnit(float value) {
  if (value < 0) return 0;
  if (value > 1) return 1;
  return value;
}

// The plain code: the reference of every vector level.

void SwapRowsPlain(std::uint32_t* a, std::uint32_t* b, std::size_t width) {
  std::swap_ranges(a, a + width, b);
}

void ReverseRowPlain(std::uint32_t* row, std::size_t width) { std::reverse(row, row + width); }

void InvertPlain(std::uint32_t* pixels, std::size_t count) {
  // XOR with 0x00FFFFFF inverts red, green and blue and keeps alpha: 0xFF102030 becomes
  // 0xFFEFDFCF.
  for (std::size_t i = 0; i < count; ++i) pixels[i] ^= 0x00FFFFFFu;
}

void GrayPlain(std::uint32_t* pixels, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t& pixel = pixels[i];
    const std::uint32_t r = (pixel >> 16) & 0xFF;
    const std::uint32_t g = (pixel >> 8) & 0xFF;
    const std::uint32_t b = pixel & 0xFF;
    // The weights sum to 256, so >> 8 divides by their total; white gives (256 · 255) >> 8 = 255,
    // which stays within a byte.
    const std::uint32_t gray = (61 * r + 174 * g + 21 * b) >> 8;
    pixel = (pixel & 0xFF000000u) | gray << 16 | gray << 8 | gray;
  }
}

void InvertLightnessPlain(std::uint32_t* pixels, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t& pixel = pixels[i];
    const std::uint32_t r = (pixel >> 16) & 0xFF;
    const std::uint32_t g = (pixel >> 8) & 0xFF;
    const std::uint32_t b = pixel & 0xFF;
    // sum is max + min, from 0 to 510; adding 255 − sum to every channel maps it to 510 − sum and
    // keeps the differences between channels. For (200,100,50), sum 250 gives (205,105,55), and r
    // ≥ min with r ≤ max keeps each result in 0..255 without unsigned wraparound.
    const std::uint32_t sum = std::max({r, g, b}) + std::min({r, g, b});
    pixel = (pixel & 0xFF000000u) | (r + 255 - sum) << 16 | (g + 255 - sum) << 8 | (b + 255 - sum);
  }
}

void MixTwoColoursPlain(std::uint32_t* pixels, std::size_t count, std::uint32_t text,
                        std::uint32_t background) {
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t& pixel = pixels[i];
    // Weights summing to 1000 with +500 round luma to 0..255.
    const std::uint32_t luma =
        (299 * (pixel >> 16 & 0xFF) + 587 * (pixel >> 8 & 0xFF) + 114 * (pixel & 0xFF) + 500) /
        1000;
    std::uint32_t mixed = pixel & 0xFF000000u;
    for (const int shift : {16, 8, 0}) {
      // Luma 0 takes the text colour and luma 255 the background, with a linear mix between them,
      // channel by channel.
      const std::uint32_t mix =
          (text >> shift & 0xFF) * (255 - luma) + (background >> shift & 0xFF) * luma;
      mixed |= (mix + 127) / 255 << shift;
    }
    pixel = mixed;
  }
}

void AdjustHslPlain(std::uint32_t* pixels, std::size_t count, const HslOffsets& offsets,
                    HslColourCache& cache) {
  const auto adjust = [&offsets](std::uint32_t rgb) { return AdjustHslColour(rgb, offsets); };
  // Only the RGB part is passed to the cache and to AdjustHslColour; the pixel is replaced whole
  // by what Find returns.
  for (std::size_t i = 0; i < count; ++i) pixels[i] = cache.Find(pixels[i] & 0xFFFFFFu, adjust);
}

}  // namespace

// Aggregate initialisation is positional, so this order must match EffectKernels' members:
// SwapRows, ReverseRow, Invert, Gray, InvertLightness, MixTwoColours, AdjustHsl.
const EffectKernels kEffectKernelsPlain = {SwapRowsPlain, ReverseRowPlain,      InvertPlain,
                                           GrayPlain,     InvertLightnessPlain, MixTwoColoursPlain,
                                           AdjustHslPlain};

namespace {

const EffectKernels& KernelsFor(SimdLevel level) {
#ifdef VELLORA_X86
  if (level == SimdLevel::Avx2) return kEffectKernelsAvx2;
  if (level == SimdLevel::Sse2) return kEffectKernelsSse2;
#endif
  // Off x86 the level is never read; the cast keeps the parameter used.
  static_cast<void>(level);
  return kEffectKernelsPlain;
}

}  // namespace

std::uint32_t AdjustHslColour(std::uint32_t rgb, const HslOffsets& offsets) {
  Hsl hsl = RgbToHsl(rgb);
  // Hue is added without limiting, unlike saturation and lightness; whatever HslToRgb does with it
  // applies.
  hsl.H = hsl.H + offsets.Hue;
  hsl.S = LimitToUnit(hsl.S + offsets.Saturation);
  hsl.L = LimitToUnit(hsl.L + offsets.Lightness);
  return HslToRgb(hsl.H, hsl.S, hsl.L);
}

void TGraphicEffects::MirrorVertically(Bitmap32& bitmap, SimdLevel level) {
  // With an odd height, the middle row is left in place: for height 5, rows 0 and 1 swap with rows
  // 4 and 3, and row 2 stays.
  SwapMirroredRows(bitmap, 0, bitmap.Height() / 2, level);
}

void TGraphicEffects::SwapMirroredRows(Bitmap32& bitmap, int topBegin, int topEnd,
                                       SimdLevel level) {
  const auto swapRows = KernelsFor(level).SwapRows;
  const auto width = static_cast<std::size_t>(bitmap.Width());
  for (int top = topBegin; top < topEnd; ++top) {
    swapRows(bitmap.Row(top), bitmap.Row(bitmap.Height() - 1 - top), width);
  }
}

void TGraphicEffects::MirrorHorizontally(PixelRows rows, SimdLevel level) {
  const auto reverseRow = KernelsFor(level).ReverseRow;
  const auto width = static_cast<std::size_t>(rows.Width());
  // Reversing row by row, rather than the whole span, keeps the rows in their order.
  for (int y = 0; y < rows.Height(); ++y) reverseRow(rows.Row(y), width);
}

void TGraphicEffects::InvertColours(PixelRows rows, SimdLevel level) {
  KernelsFor(level).Invert(rows.Pixels().data(), rows.Pixels().size());
}

void TGraphicEffects::AdjustHsl(PixelRows rows, float hueOffset, float saturationOffset,
                                float lightnessOffset, SimdLevel level) {
  // A fresh cache on each call gives every band its own, so bands run on separate threads share
  // nothing.
  HslColourCache cache;
  KernelsFor(level).AdjustHsl(rows.Pixels().data(), rows.Pixels().size(),
                              {hueOffset, saturationOffset, lightnessOffset}, cache);
}

void ToGrayscale(PixelRows rows, SimdLevel level) {
  KernelsFor(level).Gray(rows.Pixels().data(), rows.Pixels().size());
}

void InvertLightness(PixelRows rows, SimdLevel level) {
  KernelsFor(level).InvertLightness(rows.Pixels().data(), rows.Pixels().size());
}

void MixTwoColours(PixelRows rows, std::uint32_t text, std::uint32_t background, SimdLevel level) {
  KernelsFor(level).MixTwoColours(rows.Pixels().data(), rows.Pixels().size(), text, background);
}

}  // namespace vellora
