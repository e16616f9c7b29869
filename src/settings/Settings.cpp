#include "settings/Settings.h"

namespace vellora {

std::array<Hotkey, kHotkeyCount> DefaultHotkeys() {
  std::array<Hotkey, kHotkeyCount> hotkeys;
  for (const HotkeyDescription& row : kHotkeyTable) {
    Hotkey& hotkey = hotkeys[HotkeyIndex(row.Action)];
    hotkey.ModifierName = row.DefaultModifier;
    hotkey.KeyName = row.DefaultKey;
  }
  return hotkeys;
}

Settings::Settings() {
  // Enabled states at the first start follow from the initial values: the glass follows the
  // cursor, fullscreen is off, no magnified cursor is chosen, colour adjustment is off and
  // snapshots are BMP files.
  ThumbnailEnabled.Enabled = false;
  ThumbnailRatio.Enabled = false;
  FixedBorderDistance.Enabled = false;
  FixedLeft.Enabled = false;
  FixedTop.Enabled = false;
  DoNotFollowCursor.Enabled = false;
  NeverCursorUnderGlass.Enabled = false;
  SecureDistance.Enabled = false;
  ChangeSelectedRange.Visible = false;
  CursorSize.Enabled = false;
  for (Editor* editor : std::initializer_list<Editor*>{&Brightness, &Contrast, &Saturation,
                                                       &BrightnessValue, &ContrastValue,
                                                       &SaturationValue, &JpegQuality,
                                                       &JpegQualityNumber}) {
    editor->Enabled = false;
  }
}


std::optional<bool> Settings::GlassLayered() const {
  switch (Placement()) {
    case vellora::PlacementMode::UnderCursor:
      return true;
    case vellora::PlacementMode::FixedPosition:
      return !NeverCursorUnderGlass.Checked();
    case vellora::PlacementMode::FollowMouseSecurely:
      return false;
  }
  return std::nullopt;
}

namespace {

std::array<Editor*, 24> SuspendedDuringStartup(Settings& s) {
  return {{&s.GlassWidth,       &s.GlassHeight,        &s.SizeStep,
          &s.ZoomFactor,       &s.PlacementMode,      &s.BorderDistance,
          &s.FixedBorderDistance, &s.FullscreenMode,  &s.ThumbnailEnabled,
          &s.ThumbnailRatio,   &s.FixedLeft,          &s.FixedTop,
          &s.NeverCursorUnderGlass, &s.SecureDistance, &s.Quality,
          &s.ActiveZoneMode,   &s.ChangeSelectedRange, &s.BorderWidth,
          &s.BorderColor,      &s.MotionIntervalMs,   &s.RenderIntervalMs,
          &s.HideOriginalCursor, &s.CursorType,       &s.FollowCaret}};
}

}  // namespace

void SuspendReactions(Settings& settings) {
  for (Editor* editor : SuspendedDuringStartup(settings)) editor->Suspend();
}

void ResumeReactions(Settings& settings) {
  for (Editor* editor : SuspendedDuringStartup(settings)) editor->Resume();
}

}  // namespace vellora
