#pragma once

#include "glass/GlassState.h"
#include "platform/Ports.h"
#include "render/StatusMessages.h"
#include "settings/Settings.h"

namespace vellora {

// Each motion tick: the point the glass follows, the click hole under the mouse, the
// rectangles moved by the dead-zone rule, and the window placed by the placement mode.
class MotionLoop {
 public:
  MotionLoop(Settings& settings, GlassState& state, GlassWindow& glassWindow,
             const Window& optionsWindow, Desktop& desktop, StatusMessages& messages);

  void MotionTick();
  // The mouse position, or (0, 0) while the input desktop cannot be read.
  Point ReadCursorPos() const;
  void UpdatePlacement();

 private:
  void CutClickHole();

  const Settings& settings_;
  GlassState& state_;
  GlassWindow& glassWindow_;
  const Window& optionsWindow_;
  Desktop& desktop_;
};

}  // namespace vellora
