#pragma once

// The image effects of the glass, each applied in place to the image of a frame. Each leaves an
// empty bitmap alone. All but the vertical mirror change each row on its own, so they also work
// on some of a bitmap's rows apart from the others. Every effect runs with the vector
// instructions of the given level, which this processor must support; every level gives the
// same bytes.

#include <cstdint>

#include "render/Bitmap32.h"
#include "render/HslColour.h"
#include "render/SimdLevel.h"

namespace vellora {

class TGraphicEffects {
 public:
  TGraphicEffects() = delete;

  // Upside down: the top row becomes the bottom row; with an odd height the middle row stays.
  static void MirrorVertically(Bitmap32& bitmap, SimdLevel level = SupportedSimdLevel());
  // The vertical mirror's swaps of the rows y and height - 1 - y for each y in [topBegin,
  // topEnd), a band of the upper half: the bands of the upper half each on their own make the
  // whole mirror.
  static void SwapMirroredRows(Bitmap32& bitmap, int topBegin, int topEnd,
                               SimdLevel level = SupportedSimdLevel());
  // Left for right in every row; with an odd width the middle column stays.
  static void MirrorHorizontally(PixelRows rows, SimdLevel level = SupportedSimdLevel());
  // The negative: red, green and blue become 255 minus themselves, alpha stays.
  static void InvertColours(PixelRows rows, SimdLevel level = SupportedSimdLevel());
  // Turns every hue by hueOffset (whole turns change nothing) and moves saturation and
  // lightness by their offsets, keeping both in 0..1. The result is opaque.
  static void AdjustHsl(PixelRows rows, float hueOffset, float saturationOffset,
                        float lightnessOffset, SimdLevel level = SupportedSimdLevel());
};

// Every pixel becomes the gray of its perceived brightness, in the integer weights
// 61, 174 and 21 out of 256 for red, green and blue; alpha stays.
void ToGrayscale(PixelRows rows, SimdLevel level = SupportedSimdLevel());

// Lightness turned over, hue and saturation kept: each of red, green and blue becomes
// c + 255 - max - min of the three, which lies in 0..255 without clamping; alpha stays.
void InvertLightness(PixelRows rows, SimdLevel level = SupportedSimdLevel());

// The luma Y = (299 R + 587 G + 114 B + 500) / 1000 of each pixel picks its colour between text
// and background, both 0x00RRGGBB: each channel becomes
// (text * (255 - Y) + background * Y + 127) / 255; alpha stays.
void MixTwoColours(PixelRows rows, std::uint32_t text, std::uint32_t background,
                   SimdLevel level = SupportedSimdLevel());

}  // namespace vellora
