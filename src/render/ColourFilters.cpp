/*
 * Dispatches the chosen colour filter to its routine and passes the SIMD level through unchanged,
 * so the filter runs at the level it is given. Only the two-colour scheme reads the colours.
 */
#include "render/ColourFilters.h"

#include "render/ColourVision.h"
#include "render/GraphicEffects.h"

namespace vellora {

void ApplyTwoColours(PixelRows rows, const TwoColours& colours, SimdLevel level) {
  MixTwoColours(rows, colours.Text, colours.Background, level);
}

void ApplyColourFilter(PixelRows rows, ColourFilter filter, const TwoColours& colours,
                       SimdLevel level) {
  // Each case returns its void call directly, so no case falls through to the next.
  switch (filter) {
    case ColourFilter::None:
      return;
    case ColourFilter::InvertLightness:
      return InvertLightness(rows, level);
    case ColourFilter::Protan:
      return CorrectColourVision(rows, ColourVision::Protan, level);
    case ColourFilter::Deutan:
      return CorrectColourVision(rows, ColourVision::Deutan, level);
    case ColourFilter::Tritan:
      return CorrectColourVision(rows, ColourVision::Tritan, level);
    case ColourFilter::SimulateProtan:
      return SimulateColourVision(rows, ColourVision::Protan, level);
    case ColourFilter::SimulateDeutan:
      return SimulateColourVision(rows, ColourVision::Deutan, level);
    case ColourFilter::SimulateTritan:
      return SimulateColourVision(rows, ColourVision::Tritan, level);
    case ColourFilter::TwoColour:
      // Only this case uses the colours; every other case ignores them.
      return ApplyTwoColours(rows, colours, level);
  }
}

}  // namespace vellora
