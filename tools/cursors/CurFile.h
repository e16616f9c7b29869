#pragma once

// The Windows cursor file: a directory of images, each with its hotspot, then each image as a
// bitmap of twice its height, the colour rows and then the transparency mask, bottom row first.

#include <cstdint>
#include <vector>

#include "Raster.h"

namespace vellora::cursors {

// A square image with alpha, rows top to bottom, and the pixel that marks the pointer position.
struct CursorImage {
  int size = 0;
  int hotspotX = 0;
  int hotspotY = 0;
  std::vector<Bgra> pixels;
};

// One 32-bit image per entry. The mask shows the pixels that are at least half opaque, for
// displays that draw without alpha.
std::vector<std::uint8_t> EncodeCursor(const std::vector<CursorImage>& images);

// A monochrome cursor of one square image that shows nothing: mask all set, colour all clear,
// hotspot in the top left corner.
std::vector<std::uint8_t> EncodeBlankCursor(int size);

}  // namespace vellora::cursors
