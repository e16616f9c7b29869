#pragma once

#include <memory>

#include "glass/GlassState.h"
#include "platform/Ports.h"
#include "render/Bitmap32.h"
#include "render/FrameInputs.h"
#include "render/GlassMarks.h"
#include "render/Resampler.h"
#include "render/RowBands.h"
#include "render/StatusMessages.h"
#include "render/StillScreen.h"
#include "render/ToneTable.h"
#include "render/ZoomGlide.h"
#include "settings/Settings.h"

namespace vellora {

// Every render tick: the source copied from the screen at its natural size, the magnified
// cursor drawn into it, the effects applied in their fixed order, then brightness and contrast
// and the colour filter, the message or readout set, the copy enlarged onto the glass, and the
// crosshairs and the locator ring drawn over the enlarged picture, under the cursor. A
// frame whose screen copy and inputs (FrameInputs) are those of the frame shown last is not made
// again: the glass keeps showing that one, for a second at most, and over a still spell the
// ticks come less often (StillScreen). The effects and the enlargement work on bands of rows on
// `threads` threads.
class GlassRenderer {
 public:
  GlassRenderer(const Settings& settings, GlassState& state, GlassWindow& window, Desktop& desktop,
                SystemCursors& cursors, StatusMessages& messages, const Clock& clock,
                Timer& timerRender, Timer& timerGlide, int threads = ProcessorCount());

  // The captured source, on pixels the system can draw on; after a frame that was not made
  // again, the plain copy of the screen.
  Bitmap32 GlassBitmap;

  void RenderFrame();
  // Binds the resampler that the quality setting selects; an unknown quality keeps the one
  // bound. Until the first call the glass enlarges with the nearest neighbour.
  void ApplyQuality();
  // After a change of the zoom: with smooth zoom on and the glass shown, the picture glides from
  // the factor on display to the new one, a frame at every tick of the glide's timer; else the
  // next frame shows the new zoom.
  void GlideToZoom();
  // A jump of the followed point began to glide: the glide's timer runs until it is over.
  void GlideOverJump();
  // The glide timer's tick, for the zoom's glide and the jump's; the timer stops when neither
  // glides any more.
  void GlideFrame();
  // The crosshairs and the ring of the picture shown last, which zoomed snapshots leave out.
  const GlassMarks& Marks() const { return marks_; }

 private:
  void PaceTicks(bool changed);
  void ApplyEffects();
  void ShowEnlarged(const Rect& source);
  void ShowPeek(const Rect& zone);
  void DrawMarks(const Rect& source);
  Rect FrameSource();
  // Where the source of a jump's glide is shown, from its place by the offset left on the
  // clock; the glide ends once none is left, at exactly the frame of no glide.
  Rect EasedSource(const Rect& source);

  const Settings& settings_;
  GlassState& state_;
  GlassWindow& window_;
  Desktop& desktop_;
  SystemCursors& cursors_;
  StatusMessages& messages_;
  const Clock& clock_;
  Timer& timerRender_;
  Timer& timerGlide_;
  RowBands bands_;
  std::unique_ptr<Resampler> resampler_;
  std::unique_ptr<Resampler> peekResampler_;
  // The image area's picture, kept between frames so that a frame of unchanged size
  // allocates nothing.
  Bitmap32 enlarged_;
  // The reduced zone of the peek.
  Bitmap32 peek_;
  GlassMarks marks_;
  // Where the magnified cursor was drawn into GlassBitmap, in its coordinates; empty for none.
  Rect cursorInCopy_;
  // GlassBitmap holds a plain copy of the screen, without the cursor and the effects.
  bool plainCopy_ = false;
  FrameInputs inputs_;
  FrameInputs lastInputs_;
  // A frame has been shown, at that zoom factor, and kept for that long since.
  bool shown_ = false;
  std::int64_t keptMs_ = 0;
  StillScreen stillScreen_;
  // The brightness and contrast table, made anew only when one of them changes.
  ToneTable tone_ = MakeToneTable(0, 0);
  int toneBrightness_ = 0;
  int toneContrast_ = 0;
  double frameZoom_ = 0;
  ZoomGlide glide_;
};

}  // namespace vellora
