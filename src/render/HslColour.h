#pragma once

// Hue, saturation and lightness of a pixel colour, computed in single precision with every
// operation rounded to float in the order written, so that a colour converts to the same bytes
// on every x86 build. This needs SSE arithmetic (the x87 unit would keep excess precision in its
// registers) and no contraction of a multiply and an add into one instruction.

#include <cstdint>

namespace vellora {

// Each component lies in 0..1 for a colour RgbToHsl gives.
struct Hsl {
  float H = 0;
  float S = 0;
  float L = 0;
};

// The hue, saturation and lightness of the red, green and blue of a 0xAARRGGBB colour; alpha
// is ignored. Grays have hue and saturation 0.
Hsl RgbToHsl(std::uint32_t colour);

// The opaque colour 0xFFRRGGBB with this hue, saturation and lightness. Only the fraction of
// the hue counts, so hues one turn apart give the same colour. Saturation and lightness belong
// in 0..1; a channel that values outside it would push below 0 or above 255 stays at 0 or 255,
// and a NaN channel becomes 0.
std::uint32_t HslToRgb(float h, float s, float l);

}  // namespace vellora
