#include "render/GlassRenderer.h"

#include <algorithm>
#include <cmath>

#include "cursor/MagnifiedCursor.h"
#include "render/ColourFilters.h"
#include "render/Crosshairs.h"
#include "render/FocusRing.h"
#include "render/GraphicEffects.h"
#include "render/MagnifiedPlaces.h"
#include "render/PeekView.h"

namespace vellora {

namespace {
// The picture of a glass with nothing to show.
constexpr std::uint32_t kEmptyView = 0xFF000000;
// The longest time a picture is kept without being shown anew.
constexpr std::int64_t kShowAgainMs = 1000;

// A plain colour 0x00BBGGRR as a pixel's 0x00RRGGBB.
std::uint32_t PixelOf(Colour colour) {
  const auto bits = static_cast<std::uint32_t>(colour);
  return (bits & 0xFF) << 16 | (bits & 0xFF00) | (bits >> 16 & 0xFF);
}
}  // namespace

GlassRenderer::GlassRenderer(const Settings& settings, GlassState& state, GlassWindow& window,
                             Desktop& desktop, SystemCursors& cursors, StatusMessages& messages,
                             const Clock& clock, Timer& timerRender, Timer& timerGlide, int threads)
    : GlassBitmap(desktop.DrawablePixels()),
      settings_(settings),
      state_(state),
      window_(window),
      desktop_(desktop),
      cursors_(cursors),
      messages_(messages),
      clock_(clock),
      timerRender_(timerRender),
      timerGlide_(timerGlide),
      bands_(threads),
      resampler_(MakeResampler(ResamplerKind::Nearest, bands_)),
      peekResampler_(MakeResampler(ResamplerKind::Draft, bands_)),
      enlarged_(desktop.DrawablePixels()) {}

void GlassRenderer::ApplyQuality() {
  const int quality = settings_.Quality.Value();
  if (quality < 0 || quality >= kQualityCount) return;
  resampler_ = MakeResampler(ResamplerFor(static_cast<Quality>(quality)), bands_);
}

void GlassRenderer::RenderFrame() {
  const bool peeking = state_.Peeking;
  const Rect source = peeking ? state_.ActiveZoneRect : FrameSource();
  // A new size gives new pixels, which are no copy.
  if (GlassBitmap.Width() != source.Width() || GlassBitmap.Height() != source.Height()) {
    plainCopy_ = false;
  }
  GlassBitmap.SetSize(source.Width(), source.Height());
  // A copy that fails leaves the last frame's picture, which is shown again as it is: a second
  // cursor or the effects applied twice would flip or invert it back and forth.
  const bool copied =
      !GlassBitmap.Empty() && desktop_.CopyScreen({source.Left, source.Top}, GlassBitmap);
  if (copied) plainCopy_ = true;
  if (settings_.WebDesignerGlass.Checked()) {
    WriteWebDesignerReadout(desktop_.ReadScreenPixel(state_.TrackPoint), state_.TrackPoint,
                            state_.StatusMessage.Text);
  }
  if (!state_.StatusMessage.Text.empty()) messages_.ShowStatusMessage();
  ReadFrameInputs(settings_, state_, source, window_, cursors_, inputs_);
  inputs_.PeekOutline = peeking ? std::optional(state_.SourceRect) : std::nullopt;
  inputs_.Screen = copied ? PixelDigest(GlassBitmap.Pixels()) : lastInputs_.Screen;
  const bool changed = !shown_ || inputs_ != lastInputs_;
  const int sinceLastTickMs = timerRender_.Interval();
  PaceTicks(changed);
  // A still screen under an unchanged glass: the glass goes on showing the picture it has, and
  // shows it anew once a second, which makes good a repaint that the system lost.
  if (!changed && (keptMs_ += sinceLastTickMs) < kShowAgainMs) return;
  keptMs_ = 0;
  std::swap(inputs_, lastInputs_);
  shown_ = true;
  frameZoom_ = glide_.Active() ? glide_.Shown() : AsDouble(settings_.ZoomFactor.Value());
  if (plainCopy_) {
    // The peek shows the pointer where the screen shows it, not magnified.
    cursorInCopy_ = !peeking && settings_.CursorType.Value() != static_cast<int>(CursorType::None)
                        ? DrawMagnifiedCursor(settings_, desktop_, cursors_, source, GlassBitmap)
                        : Rect{};
    ApplyEffects();
    plainCopy_ = false;
  }
  if (peeking) {
    ShowPeek(source);
  } else {
    ShowEnlarged(source);
  }
}

// Over a still spell the render timer slows down, and the tick that finds a change brings back
// the render interval.
void GlassRenderer::PaceTicks(bool changed) {
  stillScreen_.Settle(changed);
  if (!timerRender_.Running()) return;
  const auto interval = std::max<std::int64_t>(1, Trunc(settings_.RenderIntervalMs.Value()));
  const int tickMs = stillScreen_.TickMs(static_cast<int>(interval));
  if (tickMs != timerRender_.Interval()) timerRender_.SetInterval(tickMs);
}

void GlassRenderer::GlideToZoom() {
  const double zoom = static_cast<double>(AsDouble(settings_.ZoomFactor.Value()));
  const bool glide = settings_.SmoothZoom.Checked() && shown_ && window_.Visible();
  glide_.Start(glide ? (glide_.Active() ? glide_.Shown() : frameZoom_) : zoom, zoom);
  if (glide_.Active()) {
    timerGlide_.Start();
  } else if (!state_.Jump) {
    timerGlide_.Stop();
  }
}

void GlassRenderer::GlideOverJump() {
  if (!timerGlide_.Running()) timerGlide_.Start();
}

void GlassRenderer::GlideFrame() {
  glide_.NextFrame();
  RenderFrame();
  if (!glide_.Active() && !state_.Jump) timerGlide_.Stop();
}

// While the zoom glides, the source of the glass at the frame's factor, centred where the source
// of the new zoom is centred and kept on the desktop; then moved by a jump's glide.
Rect GlassRenderer::FrameSource() {
  const Rect& target = state_.SourceRect;
  if (!glide_.Active()) return EasedSource(target);
  const Rect& glass = state_.GlassRect;
  const Rect& desktop = state_.DesktopBounds;
  const auto side = [zoom = glide_.Shown()](int glassSide, int desktopSide) {
    return std::clamp(static_cast<int>(std::lround(glassSide / zoom)), 1, std::max(1, desktopSide));
  };
  const int width = side(glass.Width(), desktop.Width());
  const int height = side(glass.Height(), desktop.Height());
  const auto start = [](int low, int high, int size, int desktopLow, int desktopHigh) {
    const int centred = static_cast<int>(std::lround((low + high - size) / 2.0));
    return std::clamp(centred, desktopLow, std::max(desktopLow, desktopHigh - size));
  };
  return EasedSource(Rect::FromSize(
      start(target.Left, target.Right, width, desktop.Left, desktop.Right),
      start(target.Top, target.Bottom, height, desktop.Top, desktop.Bottom), width, height));
}

Rect GlassRenderer::EasedSource(const Rect& source) {
  if (!state_.Jump) return source;
  const Point offset = OffsetLeft(*state_.Jump, clock_.MonotonicMs());
  if (offset == Point{}) {
    state_.Jump.reset();
    return source;
  }
  // Between two places of the source, both in the zone, the glide stays on the desktop; a zoom
  // glide's larger source is kept there too.
  const Rect& desktop = state_.DesktopBounds;
  const auto start = [](int at, int size, int low, int high) {
    return std::clamp(at, low, std::max(low, high - size));
  };
  return Rect::FromSize(start(source.Left + offset.X, source.Width(), desktop.Left, desktop.Right),
                        start(source.Top + offset.Y, source.Height(), desktop.Top, desktop.Bottom),
                        source.Width(), source.Height());
}

// The vertical mirror first, in bands of the upper half; then the effects of each row, brightness
// and contrast and the colour filter, one after the other on a band of rows while the band is in
// the processor's cache.
void GlassRenderer::ApplyEffects() {
  const Settings& s = settings_;
  if (s.FlipVertical.Checked()) {
    bands_.Run(GlassBitmap.Height() / 2, GlassBitmap.Width(),
               [this](int, int topBegin, int topEnd) {
                 TGraphicEffects::SwapMirroredRows(GlassBitmap, topBegin, topEnd);
               });
  }
  const bool mirror = s.FlipHorizontal.Checked();
  const bool negative = s.Negative.Checked();
  const bool gray = s.Grayscale.Checked();
  const bool adjust = s.ColourAdjust.Checked();
  const bool tone = s.ToneBrightness.Position() != 0 || s.ToneContrast.Position() != 0;
  const ColourFilter filter = s.ChosenColourFilter();
  if (!mirror && !negative && !gray && !adjust && !tone && filter == ColourFilter::None) return;
  if (tone && (s.ToneBrightness.Position() != toneBrightness_ ||
               s.ToneContrast.Position() != toneContrast_)) {
    toneBrightness_ = s.ToneBrightness.Position();
    toneContrast_ = s.ToneContrast.Position();
    tone_ = MakeToneTable(toneBrightness_, toneContrast_);
  }
  const TwoColours twoColours{PixelOf(s.TwoColourText.Value()),
                              PixelOf(s.TwoColourBackground.Value())};
  const auto offset = [](const Slider& bar) { return static_cast<float>(bar.Position()) / 100; };
  const float hue = offset(s.Contrast);
  const float saturation = offset(s.Saturation);
  const float lightness = offset(s.Brightness);
  bands_.Run(GlassBitmap.Height(), GlassBitmap.Width(), [&](int, int rowBegin, int rowEnd) {
    const PixelRows rows(GlassBitmap, rowBegin, rowEnd);
    if (mirror) TGraphicEffects::MirrorHorizontally(rows);
    if (negative) TGraphicEffects::InvertColours(rows);
    if (gray) ToGrayscale(rows);
    if (adjust) TGraphicEffects::AdjustHsl(rows, hue, saturation, lightness);
    if (tone) ApplyToneTable(rows, tone_);
    ApplyColourFilter(rows, filter, twoColours);
  });
}

void GlassRenderer::ShowEnlarged(const Rect& source) {
  const Rect& glass = state_.GlassRect;
  enlarged_.SetSize(glass.Width(), glass.Height());
  marks_.Begin(enlarged_.Width(), enlarged_.Height());
  if (GlassBitmap.Empty()) {
    std::fill(enlarged_.Pixels().begin(), enlarged_.Pixels().end(), kEmptyView);
  } else {
    resampler_->Stretch(GlassBitmap, enlarged_);
    DrawMarks(source);
  }
  window_.ShowImage(enlarged_);
}

// The zone reduced with the draft quality whatever the glass's own, letterboxed in black, with
// the source it magnifies outlined in the snapshots' flash colour.
void GlassRenderer::ShowPeek(const Rect& zone) {
  const Rect& glass = state_.GlassRect;
  enlarged_.SetSize(glass.Width(), glass.Height());
  marks_.Begin(enlarged_.Width(), enlarged_.Height());
  std::fill(enlarged_.Pixels().begin(), enlarged_.Pixels().end(), kEmptyView);
  if (!GlassBitmap.Empty()) {
    const PeekLayout layout =
        LayOutPeek(zone, state_.SourceRect, enlarged_.Width(), enlarged_.Height());
    peek_.SetSize(layout.Picture.Width(), layout.Picture.Height());
    peekResampler_->Stretch(GlassBitmap, peek_);
    PlacePicture(peek_, {layout.Picture.Left, layout.Picture.Top}, enlarged_);
    DrawFrame(enlarged_, layout.Outline, kPeekOutlineWidth,
              0xFF000000 | PixelOf(settings_.FlashColor.Value()));
  }
  window_.ShowImage(enlarged_);
}

// The crosshairs through the followed point, then the ring around the followed caret or control,
// both leaving out the cursor's place on the glass, from the inputs of the frame shown.
void GlassRenderer::DrawMarks(const Rect& source) {
  const FrameInputs& in = lastInputs_;
  const bool ring = in.FocusLocator && in.Followed;
  if (!in.Crosshairs && !ring) return;
  const MagnifiedView view{source, enlarged_.Width(), enlarged_.Height(), in.FlipHorizontal,
                           in.FlipVertical};
  const Rect cursor =
      cursorInCopy_.Empty()
          ? Rect{}
          : MagnifiedRect(view,
                          {source.Left + cursorInCopy_.Left, source.Top + cursorInCopy_.Top,
                           source.Left + cursorInCopy_.Right, source.Top + cursorInCopy_.Bottom});
  const std::uint32_t colour = PixelOf(in.CrosshairColour);
  if (in.Crosshairs) {
    marks_.Draw(enlarged_,
                CrosshairRects(view, in.Tracked, {in.CrosshairThickness, in.CrosshairGap}, cursor),
                colour, MarkAlpha(in.CrosshairOpacity));
  }
  if (ring) marks_.Draw(enlarged_, FocusRingRects(view, *in.Followed, cursor), colour, 255);
}

}  // namespace vellora
