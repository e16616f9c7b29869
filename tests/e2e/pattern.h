// The backdrop's picture. Every screen pixel gets a colour that names its own coordinates, so
// whatever a magnified view shows can be traced back to the screen position it came from:
//
//   R = x mod 256
//   G = y mod 256
//   B = (floor(x / 256) mod 8) * 32 + (floor(y / 256) mod 8) * 4 + 2
//
// Within a 2048 x 2048 area every colour is unique, so a colour alone gives back its (x, y), and
// B is never 0 or 255, so a black or white capture never passes for the backdrop. lib.sh mirrors
// the formula (e2e_backdrop_colour) and its inverse (e2e_backdrop_coords); keep them in step.
#pragma once

#include <cstdint>

namespace vellora::e2e {

// 0x00RRGGBB for screen pixel (x, y); negative coordinates wrap like positive ones.
constexpr std::uint32_t BackdropColour(int x, int y) {
  const std::uint32_t r = static_cast<std::uint32_t>(x) & 0xFF;
  const std::uint32_t g = static_cast<std::uint32_t>(y) & 0xFF;
  const std::uint32_t b = ((static_cast<std::uint32_t>(x >> 8) & 7) << 5) |
                          ((static_cast<std::uint32_t>(y >> 8) & 7) << 2) | 2;
  return (r << 16) | (g << 8) | b;
}

static_assert(BackdropColour(0, 0) == 0x000002);
static_assert(BackdropColour(300, 700) == 0x2CBC2A);
static_assert(BackdropColour(-1, -1) == 0xFFFFFE);

}  // namespace vellora::e2e
