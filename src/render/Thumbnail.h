#pragma once

// The fullscreen thumbnail: the whole desktop in miniature in a bottom corner of the glass,
// with a red frame where the glass's source lies, so that the user sees where the enlarged
// part is. It steps to the other corner when the mouse enters it.

#include <memory>

#include "glass/GlassState.h"
#include "platform/Ports.h"
#include "render/Bitmap32.h"
#include "render/Resampler.h"
#include "settings/Settings.h"

namespace vellora {

class Thumbnail {
 public:
  Thumbnail(const Settings& settings, const GlassState& state, GlassWindow& window,
            Desktop& desktop);

  // The desktop picture, 16 pixels of green margin around the screen's copy: desktop point
  // (x, y) from the screen origin lies at (x + 16, y + 16).
  Bitmap32 Picture;

  // Every tick of the thumbnail's timer: the thumbnail steps aside from a mouse that came in,
  // and is drawn.
  void Refresh();
  // The desktop copied, the frame drawn, the picture reduced to the thumbnail's size and shown.
  void DrawThumbnail();
  // Jumps between the bottom-left and the bottom-right corner, away from the mouse.
  void MouseEnter();

 private:
  // The glass never has the mouse over it (a hole under the hotspot lets clicks through), so
  // the thumbnail sees the mouse come in by where it is at each tick.
  bool MouseInside() const;

  const Settings& settings_;
  const GlassState& state_;
  GlassWindow& window_;
  Desktop& desktop_;
  std::unique_ptr<Resampler> draft_;
  Bitmap32 reduced_;
  bool mouseInside_ = false;
};

}  // namespace vellora
