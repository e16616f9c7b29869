#pragma once

// The peek: the whole active zone reduced into the glass with its shape kept, black bars on the
// two sides it does not fill, and the rectangle of the source the glass magnifies outlined in it.

#include <cstdint>

#include "platform/Geometry.h"
#include "render/Bitmap32.h"

namespace vellora {

// The outline's width in pixels of the glass.
inline constexpr int kPeekOutlineWidth = 2;

struct PeekLayout {
  // Where the reduced zone goes in the glass's image.
  Rect Picture;
  // The source's rectangle on the reduced zone, in the glass's image.
  Rect Outline;
  friend bool operator==(const PeekLayout&, const PeekLayout&) = default;
};

// The zone scaled by the smaller of the two ratios of the glass's sides to the zone's, rounded
// to the nearest pixel (halves up) and at least one pixel, and centred (a spare odd pixel on the
// right or at the bottom); the source's edges mapped the same way, its left and top rounded down
// and its right and bottom up so that even a source of one pixel shows, all within the picture.
PeekLayout LayOutPeek(const Rect& zone, const Rect& source, int glassWidth, int glassHeight);

// Copies the picture into the target with its top-left corner there; what falls outside the
// target is left out.
void PlacePicture(const Bitmap32& picture, Point topLeft, Bitmap32& target);

// Draws the rectangle's frame, `width` pixels wide inside its edges, in the colour; what falls
// outside the target is left out.
void DrawFrame(Bitmap32& target, const Rect& frame, int width, std::uint32_t colour);

}  // namespace vellora
