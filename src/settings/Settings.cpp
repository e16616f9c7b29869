/*
 * Builds the settings record from the settings keys, and turns off and back on the reactions of a
 * fixed set of editors around the start-up load. The constructor runs each key's Initialise, so
 * every stored field has its bounds and initial value before any reaction is attached.
 * SuspendReactions and ResumeReactions walk one shared list of 26 editors, so whatever one
 * detaches the other restores.
 */
#include "settings/Settings.h"

#include "settings/SettingKeys.h"

namespace vellora {

Settings::Settings() {
  for (const SettingKey& key : SettingKeys()) key.Initialise(*this);
}

std::optional<bool> Settings::GlassMayCoverPointer() const {
  switch (Placement()) {
    case vellora::PlacementMode::UnderCursor:
      return true;
    case vellora::PlacementMode::FixedPosition:
      return !NeverCursorUnderGlass.Checked();
    case vellora::PlacementMode::FollowMouseSecurely:
      return false;
  }
  // Reached when the radio group's selected index names none of the three modes.
  return std::nullopt;
}

namespace {

// One list serves both calls, so an editor added here is both suspended and resumed.
std::array<Editor*, 26> SuspendedDuringStartup(Settings& s) {
  return {{&s.GlassWidth,       &s.GlassHeight,        &s.SizeStep,
          &s.ZoomFactor,       &s.PlacementMode,      &s.BorderDistance,
          &s.FixedBorderDistance, &s.FullscreenMode,  &s.ThumbnailEnabled,
          &s.ThumbnailRatio,   &s.FixedLeft,          &s.FixedTop,
          &s.NeverCursorUnderGlass, &s.SecureDistance, &s.Quality,
          &s.ActiveZoneMode,   &s.ChangeSelectedRange, &s.BorderWidth,
          &s.BorderColor,      &s.MotionIntervalMs,   &s.RenderIntervalMs,
          &s.HideOriginalCursor, &s.CursorType,       &s.FollowCaret,
          &s.Docked,           &s.DockSize}};
}

}  // namespace

void SuspendReactions(Settings& settings) {
  for (Editor* editor : SuspendedDuringStartup(settings)) editor->Suspend();
}

void ResumeReactions(Settings& settings) {
  for (Editor* editor : SuspendedDuringStartup(settings)) editor->Resume();
}

}  // namespace vellora
