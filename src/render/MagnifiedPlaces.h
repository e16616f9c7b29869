#pragma once

// Where a place of the source shows on the glass. Source x maps to glass x · glass width /
// source width, and likewise vertically; under the flips the source is mirrored first, as the
// glass mirrors the copy before it enlarges it.

#include "platform/Geometry.h"

namespace vellora {

struct MagnifiedView {
  Rect Source;
  int GlassWidth = 0;
  int GlassHeight = 0;
  bool FlipHorizontal = false;
  bool FlipVertical = false;
};

// The glass pixel that holds the centre of a source pixel:
// c = trunc((2·(p − source left) + 1) · glass width / (2 · source width)), and likewise
// vertically, rounded down for pixels left of or above the source.
Point MagnifiedPoint(const MagnifiedView& view, Point pixel);

// The glass pixels whose centres fall inside a rectangle of the source: those that show it when
// the glass enlarges pixel by pixel. A rectangle partly outside the source reaches past the
// glass's edges in the same proportion.
Rect MagnifiedRect(const MagnifiedView& view, const Rect& rect);

}  // namespace vellora
