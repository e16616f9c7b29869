/*
 * Computes the panned view from the tracked source and an offset, clamped into the active zone,
 * and tells when a pan ends. PanView stores the new offset together with the pointer and the
 * followed place of the press. ShowPannedSource derives GlassState::SourceRect from TrackedSource,
 * so code that changes TrackedSource calls it afterwards, as ComputeGeometry and UpdatePlacement
 * do.
 */
#include "glass/KeyboardPan.h"

#include <algorithm>
#include <cstdint>

namespace vellora {
namespace {

int InsideZone(int start, int size, int low, int high) {
  // Taking the max keeps clamp's bounds ordered when the source is wider than the zone.
  return std::clamp(start, low, std::max(low, high - size));
}

}  // namespace

// Example: a 200-pixel source steps 25 pixels, and a 7-pixel source steps 1.
int PanStep(int sourceSize) { return std::max(1, sourceSize / 8); }

Rect PannedSource(const Rect& tracked, Point offset, const Rect& zone) {
  return Rect::FromSize(InsideZone(tracked.Left + offset.X, tracked.Width(), zone.Left, zone.Right),
                        InsideZone(tracked.Top + offset.Y, tracked.Height(), zone.Top, zone.Bottom),
                        tracked.Width(), tracked.Height());
}

Point PanFurther(const Rect& tracked, Point offset, PanDirection direction, const Rect& zone) {
  Point step;
  switch (direction) {
    case PanDirection::Left:
      step.X = -PanStep(tracked.Width());
      break;
    case PanDirection::Right:
      step.X = PanStep(tracked.Width());
      break;
    case PanDirection::Up:
      step.Y = -PanStep(tracked.Height());
      break;
    case PanDirection::Down:
      step.Y = PanStep(tracked.Height());
      break;
  }
  // The step starts from where the view is shown, not from the stored offset. Example: tracked
  // left 1700, width 200, zone right 1920: a right step gives offset 20, not 25. A second right
  // step keeps 20, and a left step gives -5 at once.
  const Rect shown = PannedSource(tracked, offset, zone);
  const Rect moved = PannedSource(
      tracked, {shown.Left - tracked.Left + step.X, shown.Top - tracked.Top + step.Y}, zone);
  return {moved.Left - tracked.Left, moved.Top - tracked.Top};
}

bool PanReleased(const PanHold& hold, Point pointer, const std::optional<FollowedPlace>& followed) {
  const std::int64_t dx = pointer.X - hold.Pointer.X;
  const std::int64_t dy = pointer.Y - hold.Pointer.Y;
  // Squared distances in 64 bits avoid a square root and overflow. A move of (5, 6) is 61, not
  // over 64, and keeps the pan; (6, 6) is 72 and ends it. A followed place that appears,
  // disappears or moves ends it too.
  return dx * dx + dy * dy > std::int64_t{kPanPointerSlack} * kPanPointerSlack ||
         followed != hold.Followed;
}

bool PanningApplies(const Settings& settings) {
  return settings.KeyboardPanning.Checked() &&
         (settings.FullscreenGlass() || settings.Placement() == PlacementMode::FixedPosition);
}

void ShowPannedSource(GlassState& state) {
  state.SourceRect =
      state.Pan ? PannedSource(state.TrackedSource, state.Pan->Offset, state.ActiveZoneRect)
                : state.TrackedSource;
}

void PanView(GlassState& state, PanDirection direction, Point pointer) {
  // A further press adds to the current offset, and the pointer and followed place are recorded at
  // each press, so the slack counts from the latest press.
  const Point offset = state.Pan ? state.Pan->Offset : Point{};
  state.Pan = PanHold{PanFurther(state.TrackedSource, offset, direction, state.ActiveZoneRect),
                      pointer, state.Followed};
  ShowPannedSource(state);
}

}  // namespace vellora
