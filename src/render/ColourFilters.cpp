#include "render/ColourFilters.h"

#include <array>

#include "render/ColourVision.h"
#include "render/GraphicEffects.h"

namespace vellora {
namespace {

std::uint32_t Channel(std::uint32_t colour, int shift) { return colour >> shift & 0xFF; }

}  // namespace

void ApplyTwoColours(PixelRows rows, const TwoColours& colours) {
  // The colour of each luma, worked out once for the rows.
  std::array<std::uint32_t, 256> colourOfLuma;
  for (std::uint32_t y = 0; y < 256; ++y) {
    std::uint32_t colour = 0;
    for (const int shift : {16, 8, 0}) {
      const std::uint32_t mix =
          Channel(colours.Text, shift) * (255 - y) + Channel(colours.Background, shift) * y;
      colour |= (mix + 127) / 255 << shift;
    }
    colourOfLuma[y] = colour;
  }
  for (std::uint32_t& pixel : rows.Pixels()) {
    const std::uint32_t luma =
        (299 * Channel(pixel, 16) + 587 * Channel(pixel, 8) + 114 * Channel(pixel, 0) + 500) / 1000;
    pixel = (pixel & 0xFF000000u) | colourOfLuma[luma];
  }
}

void ApplyColourFilter(PixelRows rows, ColourFilter filter, const TwoColours& colours,
                       SimdLevel level) {
  switch (filter) {
    case ColourFilter::None:
      return;
    case ColourFilter::InvertLightness:
      return InvertLightness(rows, level);
    case ColourFilter::Protan:
      return CorrectColourVision(rows, ColourVision::Protan);
    case ColourFilter::Deutan:
      return CorrectColourVision(rows, ColourVision::Deutan);
    case ColourFilter::Tritan:
      return CorrectColourVision(rows, ColourVision::Tritan);
    case ColourFilter::SimulateProtan:
      return SimulateColourVision(rows, ColourVision::Protan);
    case ColourFilter::SimulateDeutan:
      return SimulateColourVision(rows, ColourVision::Deutan);
    case ColourFilter::SimulateTritan:
      return SimulateColourVision(rows, ColourVision::Tritan);
    case ColourFilter::TwoColour:
      return ApplyTwoColours(rows, colours);
  }
}

}  // namespace vellora
