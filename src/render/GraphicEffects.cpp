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
  for (std::size_t i = 0; i < count; ++i) pixels[i] ^= 0x00FFFFFFu;
}

void GrayPlain(std::uint32_t* pixels, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t& pixel = pixels[i];
    const std::uint32_t r = (pixel >> 16) & 0xFF;
    const std::uint32_t g = (pixel >> 8) & 0xFF;
    const std::uint32_t b = pixel & 0xFF;
    const std::uint32_t gray = (61 * r + 174 * g + 21 * b) >> 8;
    pixel = (pixel & 0xFF000000u) | gray << 16 | gray << 8 | gray;
  }
}

void AdjustHslPlain(std::uint32_t* pixels, std::size_t count, const HslOffsets& offsets,
                    HslColourCache& cache) {
  const auto adjust = [&offsets](std::uint32_t rgb) { return AdjustHslColour(rgb, offsets); };
  for (std::size_t i = 0; i < count; ++i) pixels[i] = cache.Find(pixels[i] & 0xFFFFFFu, adjust);
}

}  // namespace

const EffectKernels kEffectKernelsPlain = {SwapRowsPlain, ReverseRowPlain, InvertPlain, GrayPlain,
                                           AdjustHslPlain};

namespace {

const EffectKernels& KernelsFor(SimdLevel level) {
#ifdef VELLORA_X86
  if (level == SimdLevel::Avx2) return kEffectKernelsAvx2;
  if (level == SimdLevel::Sse2) return kEffectKernelsSse2;
#endif
  static_cast<void>(level);
  return kEffectKernelsPlain;
}

}  // namespace

std::uint32_t AdjustHslColour(std::uint32_t rgb, const HslOffsets& offsets) {
  Hsl hsl = RgbToHsl(rgb);
  hsl.H = hsl.H + offsets.Hue;
  hsl.S = LimitToUnit(hsl.S + offsets.Saturation);
  hsl.L = LimitToUnit(hsl.L + offsets.Lightness);
  return HslToRgb(hsl.H, hsl.S, hsl.L);
}

void TGraphicEffects::MirrorVertically(Bitmap32& bitmap, SimdLevel level) {
  const auto swapRows = KernelsFor(level).SwapRows;
  const auto width = static_cast<std::size_t>(bitmap.Width());
  for (int top = 0, bottom = bitmap.Height() - 1; top < bottom; ++top, --bottom) {
    swapRows(bitmap.Row(top), bitmap.Row(bottom), width);
  }
}

void TGraphicEffects::MirrorHorizontally(Bitmap32& bitmap, SimdLevel level) {
  const auto reverseRow = KernelsFor(level).ReverseRow;
  const auto width = static_cast<std::size_t>(bitmap.Width());
  for (int y = 0; y < bitmap.Height(); ++y) reverseRow(bitmap.Row(y), width);
}

void TGraphicEffects::InvertColours(Bitmap32& bitmap, SimdLevel level) {
  KernelsFor(level).Invert(bitmap.Pixels().data(), bitmap.Pixels().size());
}

void TGraphicEffects::AdjustHsl(Bitmap32& bitmap, float hueOffset, float saturationOffset,
                                float lightnessOffset, SimdLevel level) {
  HslColourCache cache;
  KernelsFor(level).AdjustHsl(bitmap.Pixels().data(), bitmap.Pixels().size(),
                              {hueOffset, saturationOffset, lightnessOffset}, cache);
}

void ToGrayscale(Bitmap32& bitmap, SimdLevel level) {
  KernelsFor(level).Gray(bitmap.Pixels().data(), bitmap.Pixels().size());
}

}  // namespace vellora
