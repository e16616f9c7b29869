#pragma once

// A picture of every coloured cursor at every size, enlarged on a checkerboard with each
// hotspot pixel framed in red: for looking at the designs.

#include <string>
#include <vector>

#include "CursorSets.h"

namespace vellora::cursors {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;
};

// Rows of shapes for each colour set in turn; every cell holds the shape at each size.
RgbImage ContactSheet(const std::vector<ShapePixels>& shapes);

// The binary portable pixmap (P6) of the image.
std::string EncodePpm(const RgbImage& image);

}  // namespace vellora::cursors
