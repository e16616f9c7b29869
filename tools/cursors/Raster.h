#pragma once

// Drawings made of layers of two inks, and their pixels: how much of each pixel each ink covers,
// then the colours of a palette with alpha.

#include <cstdint>
#include <vector>

#include "Regions.h"

namespace vellora::cursors {

// A cursor has two inks: the fill of its shapes and the outline around them.
enum class Ink { Fill, Outline };

// A region painted in one ink, ringed `rim` pixels wide in the other ink (no ring when 0).
struct Layer {
  Region region;
  Ink ink = Ink::Fill;
  double rim = 0;
};

// Layers bottom first: each one hides what lies under it and its rim.
using Drawing = std::vector<Layer>;

// The share of each pixel, 0 to 1, in each ink; rows top to bottom.
struct Coverage {
  int size = 0;
  std::vector<double> fill;
  std::vector<double> outline;
};

// Squares of `size` pixels; pixels along an edge are sampled on a fine grid.
Coverage Rasterise(const Drawing& drawing, int size);

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
};

struct Palette {
  Rgb fill;
  Rgb outline;
};

// A pixel as cursor files hold it: blue, green, red, then alpha not premultiplied.
struct Bgra {
  std::uint8_t b = 0;
  std::uint8_t g = 0;
  std::uint8_t r = 0;
  std::uint8_t a = 0;
};

// Each pixel's inks mixed in proportion, its alpha the share covered by either.
std::vector<Bgra> Colourise(const Coverage& coverage, Palette palette);

}  // namespace vellora::cursors
