#pragma once

// The reactions of the options that shape and place the glass: size, zoom, border, intervals,
// placement mode and fullscreen mode. Each recomputes the geometry (and with it the window where
// the window changes), enables the editors that matter in the new state, and tells on the glass
// what changed.

#include <functional>
#include <string>

#include "glass/Glass.h"
#include "i18n/Translation.h"
#include "platform/Ports.h"
#include "render/StatusMessages.h"
#include "settings/Settings.h"

namespace vellora {

// A number as the glass tells it: the shortest general decimal form, "2" for 2.0, "2.5".
std::string GeneralDecimal(Real value);

inline constexpr std::string_view kGlassTooBigWarning =
    English("Warning ! Glass dimension too big ! ");

class GlassOptions {
 public:
  GlassOptions(Settings& settings, Glass& glass, StatusMessages& messages, GlassWindow& window,
               Timer& timerMotion, Timer& timerRender, Timer& timerHint);

  // What the program does for these options: the placement style that suits the mode, showing
  // the glass (with everything that comes with it) when it is hidden, and what follows a change
  // of the zoom once the geometry has it.
  std::function<void()> ApplyPlacementStyle;
  std::function<void()> ShowGlass;
  std::function<void()> ZoomChanged;

  // The two red warnings of the options window, below "Never cursor under glass" and beside
  // the secure distance: shown when the glass is too big to step aside in the zone.
  bool FixedWarningVisible = false;
  bool SecureWarningVisible = false;

  // The width or the height changed: never larger than the active zone.
  void OnGlassSizeChanged(NumericEditor& size, int zoneSize);
  // The size step of the size editors and hotkeys, by the step switch's tag.
  void ApplySizeStep();
  void CycleSizeStep();
  void ApplyPlacementOptions();
  // Fullscreen mode on or off; turned on, it shows the glass unless told to leave it as it is,
  // as after a display change.
  void ApplyFullscreenMode(bool showGlass = true);
  void CycleThumbnailRatio();
  void CheckFixedWarning();
  void CheckSecureWarning();

 private:
  void LimitFixedPosition();
  void ShowWarnings(bool fixed, bool secure);
  void ShowThumbnail();
  void HideThumbnail();

  Settings& settings_;
  Glass& glass_;
  StatusMessages& messages_;
  GlassWindow& window_;
  Timer& timerHint_;
};

}  // namespace vellora
