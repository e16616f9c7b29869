#pragma once

#include <string_view>

#include "glass/GlassState.h"
#include "i18n/Translation.h"
#include "platform/Ports.h"
#include "settings/Settings.h"

namespace vellora {

inline constexpr std::string_view kGlassShowsItselfWarning =
    English("The glass shows itself over its own source.");

// The glass's rectangles and its window: recomputed from scratch whenever an option that shapes
// the glass changes.
class Glass {
 public:
  Glass(const Settings& settings, GlassWindow& window) : settings_(settings), window_(window) {}

  GlassState State;
  // The system does not keep the glass out of the screen copy, so it shows itself where it
  // covers its own source; the Glass page says so.
  bool ShowsItself = false;

  // Recomputes the active zone and the core, source and glass rectangles; with apply, sizes
  // and decorates the window as well. A zone value that is no whole number stops it before any
  // rectangle changes.
  void ComputeGeometry(bool apply);
  // Sizes the window to the glass rectangle and its border, and places it when it follows the
  // cursor; in the other modes the motion tick places it.
  void ApplyGlassWindow();
  // Has the window kept out of the screen copy again, as every change of its styles may drop
  // that, and notes whether it is.
  void KeepOutOfCapture();

 private:
  Rect ActiveZone() const;

  const Settings& settings_;
  GlassWindow& window_;
};

}  // namespace vellora
