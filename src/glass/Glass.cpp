/*
 * Turns the options and the run-time state into the glass's rectangles and then into its window.
 * ComputeGeometry picks the zone (the dock's zone, a selected zone or the whole desktop) and feeds
 * ComputeGlassRects. It stores the core, the tracked source and the glass in State, then lets the
 * keyboard pan derive the shown source. ApplyGlassWindow then sizes, places and lays out the
 * window from State.GlassRect.
 */
#include "glass/Glass.h"

#include "glass/DisplayChange.h"
#include "glass/DockedView.h"
#include "glass/GlassGeometry.h"
#include "glass/KeyboardPan.h"

namespace vellora {

Rect Glass::ActiveZone() const {
  if (settings_.Zone() == ActiveZoneMode::FullScreen) return State.DesktopBounds;
  const int left = ParseZoneValue(settings_.ZoneLeft.Caption);
  const int top = ParseZoneValue(settings_.ZoneTop.Caption);
  const int width = ParseZoneValue(settings_.ZoneWidth.Caption);
  const int height = ParseZoneValue(settings_.ZoneHeight.Caption);
  const Rect zone = Rect::FromSize(left, top, width, height);
  return State.DisplayChanged ? ZoneOnDesktop(zone, State.DesktopBounds) : zone;
}

// A docked glass fills its strip and is centred on the tracked point in the rest of its monitor.
void Glass::ComputeGeometry(bool apply) {
  const bool docked = State.Dock.has_value();
  // A docked glass takes the dock's zone, and its image area inside the strip replaces the size
  // options.
  const Rect zone = docked ? State.Dock->Zone : ActiveZone();
  const bool fixed = settings_.Placement() == PlacementMode::FixedPosition;
  const Rect image = docked
                         ? DockedImageArea(State.Dock->Strip,
                                           static_cast<int>(Trunc(settings_.BorderWidth.Value())))
                         : Rect{};
  const GlassRects rects = ComputeGlassRects({
      .GlassWidth = docked ? image.Width() : static_cast<int>(Trunc(settings_.GlassWidth.Value())),
      .GlassHeight =
          docked ? image.Height() : static_cast<int>(Trunc(settings_.GlassHeight.Value())),
      .Zoom = AsDouble(settings_.ZoomFactor.Value()),
      .BorderDistance = static_cast<int>(
          Trunc(fixed ? settings_.FixedBorderDistance.Value() : settings_.BorderDistance.Value())),
      .Zone = zone,
      .TrackPoint = State.TrackPoint,
      .Tracking = docked ? FullscreenTracking::Centred : settings_.Tracking(),
  });
  // The zone is stored before ShowPannedSource, which clamps a panned source against
  // State.ActiveZoneRect.
  State.ActiveZoneRect = zone;
  State.CoreRect = rects.Core;
  State.TrackedSource = rects.Source;
  // SourceRect comes from TrackedSource plus any pan offset, not straight from rects.Source.
  ShowPannedSource(State);
  State.GlassRect = docked ? image : rects.Glass;
  if (apply) ApplyGlassWindow();
}

void Glass::ApplyGlassWindow() {
  const int b = static_cast<int>(Trunc(settings_.BorderWidth.Value()));
  const PlacementMode mode = settings_.Placement();
  const Rect& glass = State.GlassRect;
  if (State.Dock) {
    window_.MoveTo({State.Dock->Strip.Left, State.Dock->Strip.Top});
  } else if (mode == PlacementMode::UnderCursor) {
    // The window's origin lies one border width before the image area on each axis.
    window_.MoveTo({glass.Left - b, glass.Top - b});
  }
  // Example: a 400 by 300 glass with a 5-pixel border gives a 410 by 310 window.
  window_.Resize(glass.Width() + 2 * b, glass.Height() + 2 * b);
  window_.LayOut(LayOutGlass(glass, b, settings_.BorderColor.Value()));

  // The layered surface and the capture exclusion are renewed only after startup and while the
  // window is visible.
  if (State.StartupDone && window_.Visible()) {
    window_.RenewLayeredSurface();
    KeepOutOfCapture();
  }
}

void Glass::KeepOutOfCapture() { ShowsItself = !window_.KeepOutOfCapture(); }

}  // namespace vellora
