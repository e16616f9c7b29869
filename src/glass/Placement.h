#pragma once

// The per-tick movement of the glass: the dead-zone rule moves the core only when the tracked
// point pushes against its edges, the source follows the core, the glass follows the source,
// and the window goes where the placement mode puts it.

#include <optional>

#include "platform/Geometry.h"
#include "settings/Enums.h"
#include "settings/Extended.h"

namespace vellora {

struct PlacementInput {
  PlacementMode Mode = PlacementMode::UnderCursor;
  bool DoNotFollowCursor = false;
  bool NeverCursorUnderGlass = false;
  bool FullscreenMode = false;
  FullscreenTracking Tracking = FullscreenTracking::DeadZone;  // the dead zone outside fullscreen
  bool Docked = false;     // the window and the glass stay in their strip
  Real Zoom = 1;           // already rounded to double precision
  int BorderDistance = 0;  // d: the fixed one in FixedPosition
  int BorderWidth = 0;     // b
  int SecureDistance = 0;  // s
  Point Fixed;             // trunc(FixedLeft), trunc(FixedTop)
  Rect Zone;
  Point TrackPoint;
  Rect Core;  // the rectangles as they are; their sizes do not change here
  Rect Source;
  Rect Glass;
};

struct PlacementResult {
  Rect Core;
  Rect Source;
  Rect Glass;
  // Where the glass window goes; nothing in fullscreen mode and docked, where it stays put.
  std::optional<Point> Window;
  friend bool operator==(const PlacementResult&, const PlacementResult&) = default;
};

PlacementResult UpdatePlacement(const PlacementInput& input);

// The one-pixel hole under the mouse hotspot, in the coordinates of a window whose top-left
// corner is at windowTopLeft.
Rect ClickHole(Point cursor, Point windowTopLeft);

}  // namespace vellora
