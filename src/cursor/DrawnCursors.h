#pragma once

// The cursor shapes the glass draws itself, in pixels of the unenlarged source: the glass then
// enlarges, flips and colours them with the rest of the picture. Pixels outside the bitmap are
// left out.

#include <cstdint>

#include "platform/Geometry.h"
#include "render/Bitmap32.h"

namespace vellora {

// Colours as the bitmap holds them, 0x00RRGGBB.
inline constexpr std::uint32_t kCursorWhite = 0x00FFFFFF;
inline constexpr std::uint32_t kCursorBlack = 0x00000000;
inline constexpr std::uint32_t kCursorYellow = 0x00FFFF00;
inline constexpr std::uint32_t kCursorSilver = 0x00C0C0C0;

// Each returns the rectangle that holds its shape, in the bitmap's coordinates.

// An arrowhead with its tip on the point, pointing up and to the left with an opening of 45
// degrees and sides `size` long: filled, then outlined.
Rect DrawArrowCursor(Bitmap32& bitmap, Point tip, int size, std::uint32_t fill,
                     std::uint32_t outline);
// A black cross with arms `size` pixels long from the centre; without its centre pixel when
// asked.
Rect DrawCrossCursor(Bitmap32& bitmap, Point centre, int size, bool withCentre);
// The centerless cross, then silver lines every 10 pixels as far as the arms reach.
Rect DrawGridCursor(Bitmap32& bitmap, Point centre, int size);

}  // namespace vellora
