#pragma once

#include "glass/GlassState.h"
#include "platform/Ports.h"
#include "settings/Settings.h"

namespace vellora {

// The glass's rectangles and its window: recomputed from scratch whenever an option that shapes
// the glass changes.
class Glass {
 public:
  Glass(const Settings& settings, GlassWindow& window) : settings_(settings), window_(window) {}

  GlassState State;

  // Recomputes the active zone and the core, source and glass rectangles; with apply, sizes
  // and decorates the window as well. A zone value that is no whole number stops it before any
  // rectangle changes.
  void ComputeGeometry(bool apply);
  // Sizes the window to the glass rectangle and its border, and places it when it follows the
  // cursor; in the other modes the motion tick places it.
  void ApplyGlassWindow();

 private:
  Rect ActiveZone() const;

  const Settings& settings_;
  GlassWindow& window_;
};

}  // namespace vellora
