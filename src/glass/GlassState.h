#pragma once

#include <optional>
#include <string>

#include "glass/EasedJump.h"
#include "platform/Geometry.h"

namespace vellora {

struct StatusMessage {
  static constexpr int kTimeAtRest = 1400;
  std::string Text;  // empty: no message
  int TimeLeftMs = 0;
};

// The caret or the control that the glass follows, in screen coordinates.
struct FollowedPlace {
  Rect Bounds;
  bool Caret = false;
  friend bool operator==(const FollowedPlace&, const FollowedPlace&) = default;
};

// Where a docked glass is: the strip its window fills, and the rest of its monitor, where its
// source lies.
struct DockPlace {
  Rect Strip;
  Rect Zone;
  friend bool operator==(const DockPlace&, const DockPlace&) = default;
};

// The run-time state of the glass, owned by the glass window.
struct GlassState {
  Point TrackPoint;
  Point CaretPoint;
  // What the glass follows while it follows the caret or the keyboard focus; nothing while it
  // follows the mouse.
  std::optional<FollowedPlace> Followed;
  Rect DesktopBounds;
  Rect ActiveZoneRect;
  Rect CoreRect;
  Rect SourceRect;
  Rect GlassRect;
  vellora::StatusMessage StatusMessage;
  bool StartupDone = false;
  bool CompositionWasOn = false;
  bool RepaintPending = false;
  // The display changed since the start: a selected zone is used where it lies on the desktop.
  bool DisplayChanged = false;
  // Where a fixed glass's image area stands instead of at its fixed position, while no monitor
  // shows the glass there.
  std::optional<Point> FixedStandIn;
  // The glide of the source over the last jump of the followed caret or focus, while it lasts.
  std::optional<EasedJump> Jump;
  // Set while the glass is docked: it takes the place of the placement mode.
  std::optional<DockPlace> Dock;
};

}  // namespace vellora
