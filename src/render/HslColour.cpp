#include "render/HslColour.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vellora {
namespace {

// Channel value c as the float c / 255, correctly rounded like the division itself, which it
// saves three times a pixel.
constexpr std::array<float, 256> kUnitChannel = [] {
  std::array<float, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = static_cast<float>(c) / 255.0f;
  return table;
}();

constexpr float kOneThird = 1.0f / 3;
constexpr float kTwoThirds = 2.0f / 3;

// 255 v rounded to the nearest byte, halves to the even neighbour, by comparisons rather than
// through the FPU rounding mode. With saturation and lightness in 0..1 the byte cannot leave
// 0..255: m2 exceeds 1, and m1 falls below 0, by a few float roundings at most, so 255 v stays
// between 0 and 255.0001 (255.00003 is the most seen over the whole colour cube). The limits are
// for callers that pass values outside 0..1: a channel stops at 0 or 255, a NaN gives 0, and the
// conversion to an integer stays defined. Limiting before rounding gives the byte that
// limiting after would.
std::uint32_t ToByte(float v) {
  const float scaled = 255.0f * v;
  const float raised = scaled > 0.0f ? scaled : 0.0f;
  const float limited = raised < 255.0f ? raised : 255.0f;
  const auto whole = static_cast<std::uint32_t>(limited);
  const float fraction = limited - static_cast<float>(whole);
  // | and & rather than || and &&, which would branch on every pixel of a noisy image.
  const bool up = (fraction > 0.5f) | ((fraction == 0.5f) & ((whole & 1) != 0));
  return whole + static_cast<std::uint32_t>(up);
}

// One channel, whose hue is h turned by a third for red and blue: on the hue circle it rises
// from m1 to m2 over the first sixth, holds m2 until one half, falls back over the sixth after
// that and holds m1 for the last third. The value of every part is computed and the part picked
// by index, as branches would mispredict on noisy images; the parts follow each other around
// the circle, so counting the limits passed equals testing them in turn (a NaN passes all
// three and gives m1).
std::uint32_t Channel(float m1, float m2, float h) {
  h = h - std::floor(h);
  const float rising = m1 + (m2 - m1) * h * 6;
  const float falling = m1 + (m2 - m1) * (kTwoThirds - h) * 6;
  const float values[] = {rising, m2, falling, m1};
  const int region = !(6 * h < 1) + !(2 * h < 1) + !(3 * h < 2);
  return ToByte(values[region]);
}

}  // namespace

Hsl RgbToHsl(std::uint32_t colour) {
  const std::uint32_t red = (colour >> 16) & 0xFF;
  const std::uint32_t green = (colour >> 8) & 0xFF;
  const std::uint32_t blue = colour & 0xFF;
  // c / 255 grows with c, so the largest and smallest channel, and which one is largest, can
  // be found among the bytes.
  const std::uint32_t largestByte = std::max({red, green, blue});
  const std::uint32_t smallestByte = std::min({red, green, blue});
  const float channels[] = {kUnitChannel[red], kUnitChannel[green], kUnitChannel[blue]};
  const float mx = kUnitChannel[largestByte];
  const float mn = kUnitChannel[smallestByte];
  Hsl hsl;
  hsl.L = (mx + mn) / 2;
  if (largestByte == smallestByte) return hsl;
  const float d = mx - mn;
  const float denominators[] = {mx + mn, 2 - mx - mn};
  hsl.S = d / denominators[!(hsl.L < 0.5f)];
  // The hue sector starts at 0 for red, 2 for green and 4 for blue, whichever is largest (red
  // before green before blue on a tie), and the two others set the place in it. Adding the 0
  // of red changes no bits, as the difference is never -0. Choosing by index rather than by
  // branches keeps noisy images from stalling on mispredictions.
  const int largest = (red != largestByte) * (1 + (green != largestByte));
  hsl.H = static_cast<float>(2 * largest) +
          (channels[(largest + 1) % 3] - channels[(largest + 2) % 3]) / d;
  hsl.H = hsl.H / 6;
  if (hsl.H < 0) hsl.H = hsl.H + 1;
  return hsl;
}

std::uint32_t HslToRgb(float h, float s, float l) {
  if (s == 0) {
    const std::uint32_t gray = ToByte(l);
    return 0xFF000000u | gray << 16 | gray << 8 | gray;
  }
  const float upperLimits[] = {l * (1 + s), l + s - l * s};
  const float m2 = upperLimits[!(l <= 0.5f)];
  const float m1 = 2 * l - m2;
  return 0xFF000000u | Channel(m1, m2, h + kOneThird) << 16 | Channel(m1, m2, h) << 8 |
         Channel(m1, m2, h - kOneThird);
}

}  // namespace vellora
