#pragma once

#include <memory>

#include "glass/GlassState.h"
#include "platform/Ports.h"
#include "render/Bitmap32.h"
#include "render/Resampler.h"
#include "render/StatusMessages.h"
#include "settings/Settings.h"

namespace vellora {

// Every render tick: the source copied from the screen at its natural size, the magnified
// cursor drawn into it, the effects applied in their fixed order, the message or readout set,
// and the copy enlarged onto the glass.
class GlassRenderer {
 public:
  GlassRenderer(const Settings& settings, GlassState& state, GlassWindow& window,
                Desktop& desktop, SystemCursors& cursors, StatusMessages& messages);

  // The captured source, on pixels the system can draw on.
  Bitmap32 GlassBitmap;

  void RenderFrame();
  // Binds the resampler that the quality setting selects; an unknown quality keeps the one
  // bound. Until the first call the glass enlarges with the nearest neighbour.
  void ApplyQuality();

 private:
  void ApplyEffects();
  void ShowEnlarged();

  const Settings& settings_;
  GlassState& state_;
  GlassWindow& window_;
  Desktop& desktop_;
  SystemCursors& cursors_;
  StatusMessages& messages_;
  std::unique_ptr<Resampler> resampler_;
  // The image area's picture, kept between frames so that a frame of unchanged size
  // allocates nothing.
  Bitmap32 enlarged_;
};

}  // namespace vellora
