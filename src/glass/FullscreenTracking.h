#pragma once

// How a fullscreen glass's source follows the tracked point, one axis at a time, besides the
// dead zone: centred on the point, or proportional, where the point's place in the zone
// [low, high) is the source's place in it. Both keep the source inside the zone, at its low edge
// when the zone is narrower than the source; halves round to even.

#include <optional>

#include "platform/Geometry.h"
#include "settings/Enums.h"

namespace vellora {

// The source's start pixel, so that the point's pixel lies at its middle: (2p + 1 - size) / 2.
int CentredSourceStart(int p, int sourceSize, int low, int high);

// The point, first clamped to [low, high - 1], at low + round((p - low) (W - size) / (W - 1)),
// with W = high - low; a zone one pixel wide gives low.
int ProportionalSourceStart(int p, int sourceSize, int low, int high);

// Where the core and the source start.
struct CoreAndSource {
  Point Core;
  Point Source;
  friend bool operator==(const CoreAndSource&, const CoreAndSource&) = default;
};

// The source of that size placed by the tracking in the zone, with the core inside it by the
// border distance; nothing under the dead zone, which moves the core rather than the source.
std::optional<CoreAndSource> TrackedStarts(FullscreenTracking tracking, Point p, int sourceWidth,
                                           int sourceHeight, int borderDistance, const Rect& zone);

}  // namespace vellora
