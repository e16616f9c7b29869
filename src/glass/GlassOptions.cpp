/*
 * Connects each option editor to what its change does to the glass, through reactions the
 * constructor installs. The size, zoom, border and fullscreen reactions recompute the geometry
 * through Glass::ComputeGeometry. They apply it to the window only where the window's size or
 * border changes. Size and zoom changes then post a status message, and size and placement changes
 * re-check the warnings. The lambdas hold this object, the settings and the two interval timers by
 * reference, so all of these must outlive the editors' reactions.
 */
#include "glass/GlassOptions.h"

#include <cstdio>

#include "i18n/DecimalSeparator.h"
#include "i18n/Translation.h"

namespace vellora {

std::string GeneralDecimal(Real value) {
  // Fifteen significant digits, as many as a double holds for sure: option values are whole
  // numbers or tenths, which this prints without a trailing tail of digits.
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", static_cast<double>(value));
  return text;
}

GlassOptions::GlassOptions(Settings& settings, Glass& glass, StatusMessages& messages,
                           GlassWindow& window, Timer& timerMotion, Timer& timerRender,
                           Timer& timerHint)
    : settings_(settings),
      glass_(glass),
      messages_(messages),
      window_(window),
      timerHint_(timerHint) {
  Settings& s = settings;
  s.GlassWidth.SetReaction(
      [this, &s] { OnGlassSizeChanged(s.GlassWidth, glass_.State.ActiveZoneRect.Width()); });
  s.GlassHeight.SetReaction(
      [this, &s] { OnGlassSizeChanged(s.GlassHeight, glass_.State.ActiveZoneRect.Height()); });
  // The zoom changes only the source, not the glass size, so the window is left as it is;
  // ZoomChanged runs once the geometry holds the new zoom.
  s.ZoomFactor.SetReaction([this, &s] {
    glass_.ComputeGeometry(false);
    if (ZoomChanged) ZoomChanged();
    messages_.PostStatusMessage(Tr("Zoom X") +
                                WithUserSeparator(GeneralDecimal(AsDouble(s.ZoomFactor.Value()))));
  });
  for (NumericEditor* distance : {&s.BorderDistance, &s.FixedBorderDistance}) {
    // The border distance resizes only the core and the source, so the window is not touched.
    distance->SetReaction([this] { glass_.ComputeGeometry(false); });
  }
  s.BorderWidth.SetReaction([this] {
    // The border width changes the window's size and panels, so the geometry is applied and a
    // repaint is flagged for the next motion tick to perform.
    glass_.ComputeGeometry(true);
    glass_.State.RepaintPending = true;
  });
  s.BorderColor.SetReaction([this] { glass_.ComputeGeometry(true); });
  s.MotionIntervalMs.SetReaction([&s, &timerMotion] {
    // The interval is taken in whole milliseconds, with any fraction dropped.
    timerMotion.SetInterval(static_cast<int>(Trunc(s.MotionIntervalMs.Value())));
  });
  s.RenderIntervalMs.SetReaction([&s, &timerRender] {
    timerRender.SetInterval(static_cast<int>(Trunc(s.RenderIntervalMs.Value())));
  });
  s.SizeStep.SetReaction([this] { CycleSizeStep(); });
  s.PlacementMode.SetReaction([this] { ApplyPlacementOptions(); });
  // A fixed position chosen anew is where the glass goes, whatever stood in for the old one.
  for (NumericEditor* editor : {&s.FixedLeft, &s.FixedTop}) {
    editor->SetReaction([this] {
      glass_.State.FixedStandIn.reset();
      ApplyPlacementOptions();
    });
  }
  s.SecureDistance.SetReaction([this] { ApplyPlacementOptions(); });
  s.NeverCursorUnderGlass.SetReaction([this, &s] {
    // Turned off, only the fixed warning is hidden; the secure warning keeps its current state.
    if (s.NeverCursorUnderGlass.Checked()) {
      CheckFixedWarning();
    } else {
      ShowWarnings(false, SecureWarningVisible);
    }
    if (ApplyPlacementStyle) ApplyPlacementStyle();
  });
  s.FullscreenMode.SetReaction([this] { ApplyFullscreenMode(); });
  s.ThumbnailEnabled.SetReaction([this] { ApplyFullscreenMode(); });
  s.ThumbnailRatio.SetReaction([this] { CycleThumbnailRatio(); });
}

void GlassOptions::OnGlassSizeChanged(NumericEditor& size, int zoneSize) {
  // Example: with a 1920-wide zone, a width of 2000 is set back to 1920.
  if (Trunc(size.Value()) > zoneSize) {
    // The clamped value runs this reaction again, which does the rest.
    size.SetValue(zoneSize);
    return;
  }
  // The geometry is applied before LimitFixedPosition, which reads the new glass rectangle.
  glass_.ComputeGeometry(true);
  glass_.State.RepaintPending = true;
  if (settings_.Placement() == PlacementMode::FixedPosition) {
    LimitFixedPosition();
    if (settings_.NeverCursorUnderGlass.Checked()) CheckFixedWarning();
  }
  if (settings_.Placement() == PlacementMode::FollowMouseSecurely) CheckSecureWarning();
  messages_.PostStatusMessage(Tr("Glass width : ") + GeneralDecimal(settings_.GlassWidth.Value()) +
                              Tr(", height : ") + GeneralDecimal(settings_.GlassHeight.Value()));
}

void GlassOptions::ApplySizeStep() {
  const int tag = settings_.SizeStep.Tag;
  // Tag 1 steps by 1, tag 2 by 10 and tag 0 by 100; any other tag leaves the increments as they
  // are.
  const Real step = tag == 1 ? 1 : tag == 2 ? 10 : tag == 0 ? 100 : 0;
  if (step == 0) return;
  settings_.GlassWidth.Increment = step;
  settings_.GlassHeight.Increment = step;
}

void GlassOptions::CycleSizeStep() {
  Label& link = settings_.SizeStep;
  // Starting from tag 0, the presses go X1 (tag 1), X10 (tag 2), then X100 with the tag wrapped to
  // 0, which ApplySizeStep reads as 100. A tag that arrives here outside 0 to 2 changes nothing.
  switch (++link.Tag) {
    case 1:
      link.Caption = "X1";
      break;
    case 2:
      link.Caption = "X10";
      break;
    case 3:
      link.Caption = "X100";
      link.Tag = 0;
      break;
    default:
      return;
  }
  ApplySizeStep();
}

// A fixed glass stays inside the zone.
void GlassOptions::LimitFixedPosition() {
  const Rect& zone = glass_.State.ActiveZoneRect;
  const Rect& glass = glass_.State.GlassRect;
  // Example: a zone [0, 1920) and a 400-wide glass allow FixedLeft from 0 to 1520.
  settings_.FixedLeft.SetBounds(zone.Left, zone.Right - glass.Width());
  settings_.FixedTop.SetBounds(zone.Top, zone.Bottom - glass.Height());
}

}  // namespace vellora
