#pragma once

// The image effects of the glass, each applied in place to the image of a frame. Each leaves an
// empty bitmap alone. Every effect runs with the vector instructions of the given level, which
// this processor must support; every level gives the same bytes.

#include "render/Bitmap32.h"
#include "render/HslColour.h"
#include "render/SimdLevel.h"

namespace vellora {

class TGraphicEffects {
 public:
  TGraphicEffects() = delete;

  // Upside down: the top row becomes the bottom row; with an odd height the middle row stays.
  static void MirrorVertically(Bitmap32& bitmap, SimdLevel level = SupportedSimdLevel());
  // Left for right in every row; with an odd width the middle column stays.
  static void MirrorHorizontally(Bitmap32& bitmap, SimdLevel level = SupportedSimdLevel());
  // The negative: red, green and blue become 255 minus themselves, alpha stays.
  static void InvertColours(Bitmap32& bitmap, SimdLevel level = SupportedSimdLevel());
  // Turns every hue by hueOffset (whole turns change nothing) and moves saturation and
  // lightness by their offsets, keeping both in 0..1. The result is opaque.
  static void AdjustHsl(Bitmap32& bitmap, float hueOffset, float saturationOffset,
                        float lightnessOffset, SimdLevel level = SupportedSimdLevel());
};

// Every pixel becomes the gray of its perceived brightness, in the integer weights
// 61, 174 and 21 out of 256 for red, green and blue; alpha stays.
void ToGrayscale(Bitmap32& bitmap, SimdLevel level = SupportedSimdLevel());

}  // namespace vellora
