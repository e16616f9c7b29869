#include "render/GraphicEffects.h"

#include <algorithm>
#include <array>

namespace vellora {
namespace {

// Saturation and lightness leave 0..1 only through an offset; a NaN offset stays NaN.
float LimitToUnit(float value) {
  if (value < 0) return 0;
  if (value > 1) return 1;
  return value;
}

// Screen images repeat few colours, in flat areas and text alike, so AdjustHsl remembers
// the colours it has converted in a small table indexed by a hash of the colour: a hit costs a
// lookup instead of two conversions, and a noisy image only pays the lookup.
class ConvertedColours {
 public:
  template <typename Convert>
  std::uint32_t Find(std::uint32_t rgb, Convert convert) {
    Entry& entry = entries_[(rgb * 0x9E3779B1u) >> (32 - kIndexBits)];
    if (entry.Rgb != rgb) entry = {rgb, convert(rgb)};
    return entry.Converted;
  }

 private:
  static constexpr int kIndexBits = 11;
  // No colour without alpha has the top byte set, so unused entries never match.
  struct Entry {
    std::uint32_t Rgb = 0xFFFFFFFFu;
    std::uint32_t Converted = 0;
  };
  std::array<Entry, 1 << kIndexBits> entries_;
};

}  // namespace

void TGraphicEffects::MirrorVertically(Bitmap32& bitmap) {
  const int width = bitmap.Width();
  const int height = bitmap.Height();
  for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(bitmap.Row(top), bitmap.Row(top) + width, bitmap.Row(bottom));
  }
}

void TGraphicEffects::MirrorHorizontally(Bitmap32& bitmap) {
  const int width = bitmap.Width();
  for (int y = 0; y < bitmap.Height(); ++y) {
    std::reverse(bitmap.Row(y), bitmap.Row(y) + width);
  }
}

void TGraphicEffects::InvertColours(Bitmap32& bitmap) {
  for (std::uint32_t& pixel : bitmap.Pixels()) pixel ^= 0x00FFFFFFu;
}

void TGraphicEffects::AdjustHsl(Bitmap32& bitmap, float hueOffset, float saturationOffset,
                                float lightnessOffset) {
  const auto adjust = [=](std::uint32_t rgb) {
    Hsl hsl = RgbToHsl(rgb);
    hsl.H = hsl.H + hueOffset;
    hsl.S = LimitToUnit(hsl.S + saturationOffset);
    hsl.L = LimitToUnit(hsl.L + lightnessOffset);
    return HslToRgb(hsl.H, hsl.S, hsl.L);
  };
  ConvertedColours converted;
  for (std::uint32_t& pixel : bitmap.Pixels()) pixel = converted.Find(pixel & 0xFFFFFFu, adjust);
}

void ToGrayscale(Bitmap32& bitmap) {
  for (std::uint32_t& pixel : bitmap.Pixels()) {
    const std::uint32_t r = (pixel >> 16) & 0xFF;
    const std::uint32_t g = (pixel >> 8) & 0xFF;
    const std::uint32_t b = pixel & 0xFF;
    const std::uint32_t gray = (61 * r + 174 * g + 21 * b) >> 8;
    pixel = (pixel & 0xFF000000u) | gray << 16 | gray << 8 | gray;
  }
}

}  // namespace vellora
