#pragma once

// The docked view's place on the desktop: the monitor it docks on, chosen where the pointer is
// when it is turned on and kept, and its strip held as an application desktop toolbar while the
// glass shows, so that maximised windows stay clear of it. Choosing it clears the placement
// mode, which it takes precedence over; turning it off brings back the glass under the cursor
// when no placement is chosen.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "glass/Glass.h"
#include "i18n/Translation.h"
#include "platform/Ports.h"
#include "settings/Settings.h"

namespace vellora {

inline constexpr std::string_view kDockRefused =
    English("The system did not reserve the docked glass's strip: other windows may cover it.");

class DockControl {
 public:
  DockControl(Settings& settings, Glass& glass, GlassWindow& window, AppBar& appBar,
              Desktop& desktop);

  // The glass was undocked and has a placement mode again: it takes that mode's place.
  std::function<void()> Undocked;

  // The user picked an entry of the Docked list.
  void DockChanged();
  // A load or restore set the Docked list, which reacts only to the user's pick: the glass
  // docks, or undocks, as it says.
  void Apply();
  // After the glass was shown or hidden or the strip's size changed: the strip is held exactly
  // while a docked glass shows, and the glass fills it.
  void Update();
  // The shell told that the toolbars or the taskbar moved: the strip is taken again where what
  // the shell offers changed, and left alone where it did not, so that the notice that its own
  // taking may bring ends there.
  void ToolbarsMoved();
  // The display changed: the glass stays on its monitor while that monitor is there.
  void DisplayChanged();
  // Whether a change of the work area with these monitors is the strip's own doing, which is no
  // change of the display.
  bool OwnWorkAreaChange(const std::vector<Rect>& monitors) const;
  // The program ends: the strip is given back.
  void Release();

 private:
  Settings& settings_;
  Glass& glass_;
  GlassWindow& window_;
  AppBar& appBar_;
  Desktop& desktop_;
  // The monitor docked on, and the monitors there were then.
  std::optional<Rect> monitor_;
  std::vector<Rect> monitors_;
  bool registered_ = false;
};

}  // namespace vellora
