#pragma once

// The active zone: the whole desktop, or a range the user selects by moving and sizing the zone
// window over it. The window's four editors follow it while it moves, and pull it back within
// the desktop's limits.

#include "glass/Glass.h"
#include "glass/GlassOptions.h"
#include "platform/Ports.h"
#include "settings/Settings.h"

namespace vellora {

class ZoneSelection {
 public:
  ZoneSelection(Settings& settings, Glass& glass, GlassOptions& options, ZoneWindow& window,
                Timer& timer);

  // The zone window's editors of its outer rectangle; the first tick gives them their limits.
  NumericEditor Top{0, std::nullopt, std::nullopt, 1};
  NumericEditor Left{0, std::nullopt, std::nullopt, 1};
  NumericEditor Width{0, std::nullopt, std::nullopt, 1};
  NumericEditor Height{0, std::nullopt, std::nullopt, 1};

  // The zone values from the zone window, or from the desktop for the full screen.
  void UpdateZoneFromWindow();
  // Shows the zone window, never smaller than the glass, until "Done" or its close box.
  void SelectZone();
  void ConfirmZone();
  void FollowZoneWindow();

 private:
  void ActiveZoneModeChanged();
  void CheckWarnings();
  void RecomputeLimits();
  void EditorChanged(const NumericEditor& editor);
  Rect EditorRect() const;

  Settings& settings_;
  Glass& glass_;
  GlassOptions& options_;
  ZoneWindow& window_;
  Timer& timer_;
};

}  // namespace vellora
