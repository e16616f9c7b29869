#pragma once

// The source, core and glass rectangles of the dead-zone model. The tracked point moves freely
// inside the core; the source is the core grown by the border distance, and the glass is
// centred on the source; all are kept inside the active zone.

#include <string_view>

#include "platform/Geometry.h"
#include "platform/Ports.h"
#include "settings/Enums.h"
#include "settings/Extended.h"

namespace vellora {

struct GeometryInput {
  int GlassWidth = 0;      // W, whole pixels
  int GlassHeight = 0;     // H
  Real Zoom = 1;           // Z, already rounded to double precision
  int BorderDistance = 0;  // d
  Rect Zone;
  Point TrackPoint;
  FullscreenTracking Tracking = FullscreenTracking::DeadZone;  // the dead zone outside fullscreen
};

struct GlassRects {
  Rect Core;
  Rect Source;
  Rect Glass;
  friend bool operator==(const GlassRects&, const GlassRects&) = default;
};

GlassRects ComputeGlassRects(const GeometryInput& input);

// A zone value as the options hold it: signed decimal text. Anything else is an error whose
// text the error report shows.
int ParseZoneValue(std::string_view text);

// The glass window's size and parts for a glass image area and a border width.
GlassLayout LayOutGlass(const Rect& glassRect, int borderWidth, std::int32_t borderColor);

}  // namespace vellora
