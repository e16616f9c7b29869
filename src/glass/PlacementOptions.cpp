// What choosing a placement mode, or a fixed position or secure distance, changes: the editors
// that apply, the fixed position's limits, the warnings, and the style of the glass window.

#include "glass/GlassOptions.h"

namespace vellora {

void GlassOptions::ApplyPlacementOptions() {
  Settings& s = settings_;
  if (s.PlacementMode.Selected() < 0) {
    glass_.ComputeGeometry(false);
    return;
  }
  // Choosing a placement is choosing not to dock.
  if (s.Dock() != DockEdge::None) s.Docked.Pick(static_cast<int>(DockEdge::None));
  const PlacementMode mode = s.Placement();
  const bool under = mode == PlacementMode::UnderCursor;
  const bool fixed = mode == PlacementMode::FixedPosition;
  const bool secure = mode == PlacementMode::FollowMouseSecurely;

  // The glass that follows the mouse securely keeps the distance from the border that the glass
  // under the cursor keeps: that editor is the one with an effect there.
  s.BorderDistance.Enabled = under || secure;
  // Fullscreen belongs to the glass under the cursor; switching it off restores a 400 by 300
  // glass.
  if (!under) s.FullscreenMode.SetChecked(false);
  s.FullscreenMode.Enabled = under;
  const bool fullscreen = under && s.FullscreenMode.Checked();
  s.ThumbnailEnabled.Enabled = fullscreen;
  s.ThumbnailRatio.Enabled = fullscreen;
  window_.SetThumbnailVisible(fullscreen && s.ThumbnailEnabled.Checked());
  if (secure) timerHint_.Stop();
  s.FixedBorderDistance.Enabled = fixed;
  for (Editor* editor : {static_cast<Editor*>(&s.FixedLeft), static_cast<Editor*>(&s.FixedTop),
                         static_cast<Editor*>(&s.NeverCursorUnderGlass),
                         static_cast<Editor*>(&s.DoNotFollowCursor)}) {
    editor->Enabled = fixed;
  }
  s.SecureDistance.Enabled = secure;
  if (!under) {
    s.GlassWidth.Enabled = true;
    s.GlassHeight.Enabled = true;
  }

  ShowWarnings(false, false);
  if (fixed) {
    if (s.DoNotFollowCursor.Checked()) {
      const Rect& desktop = glass_.State.DesktopBounds;
      s.FixedLeft.SetBounds(0, desktop.Width() - Trunc(s.GlassWidth.Value()));
      s.FixedTop.SetBounds(0, desktop.Height() - Trunc(s.GlassHeight.Value()));
    } else {
      LimitFixedPosition();
    }
    if (s.NeverCursorUnderGlass.Checked()) CheckFixedWarning();
  }
  if (secure) CheckSecureWarning();
  if (ApplyPlacementStyle) ApplyPlacementStyle();
  glass_.ComputeGeometry(false);
}

// Shown when the glass fits on none of the four sides that it steps aside to.
void GlassOptions::CheckFixedWarning() {
  const Real fx = Trunc(settings_.FixedLeft.Value());
  const Real fy = Trunc(settings_.FixedTop.Value());
  const int gw = glass_.State.GlassRect.Width();
  const int gh = glass_.State.GlassRect.Height();
  const Rect& zone = glass_.State.ActiveZoneRect;
  ShowWarnings(fx - gw < zone.Left && fx + 2 * gw > zone.Right && fy - gh < zone.Top &&
                   fy + 2 * gh > zone.Bottom,
               SecureWarningVisible);
}

// Shown when the glass cannot keep the secure distance from the pointer in half the zone.
void GlassOptions::CheckSecureWarning() {
  const Real distance = settings_.SecureDistance.Value();
  const Rect& zone = glass_.State.ActiveZoneRect;
  ShowWarnings(FixedWarningVisible,
               glass_.State.GlassRect.Width() >= Trunc(Real(zone.Width()) / 2 - distance) ||
                   glass_.State.GlassRect.Height() >= Trunc(Real(zone.Height()) / 2 - distance));
}

void GlassOptions::ShowWarnings(bool fixed, bool secure) {
  FixedWarningVisible = fixed;
  SecureWarningVisible = secure;
}

}  // namespace vellora
