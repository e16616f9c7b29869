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

// A view moved by the panning keys: the offset from the tracked source, and the pointer and the
// followed place at the last press, whose moves end it.
struct PanHold {
  Point Offset;
  Point Pointer;
  std::optional<FollowedPlace> Followed;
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
  // Where the tracking puts the source; SourceRect differs from it while the view is panned.
  Rect TrackedSource;
  std::optional<PanHold> Pan;
  // The glass shows the whole active zone while the peek's keys are held.
  bool Peeking = false;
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
