#include "render/GlassRenderer.h"

#include <algorithm>

#include "cursor/MagnifiedCursor.h"
#include "render/GraphicEffects.h"

namespace vellora {

namespace {
// The picture of a glass with nothing to show.
constexpr std::uint32_t kEmptyView = 0xFF000000;
}  // namespace

GlassRenderer::GlassRenderer(const Settings& settings, GlassState& state, GlassWindow& window,
                             Desktop& desktop, SystemCursors& cursors, StatusMessages& messages)
    : GlassBitmap(desktop.DrawablePixels()),
      settings_(settings),
      state_(state),
      window_(window),
      desktop_(desktop),
      cursors_(cursors),
      messages_(messages),
      resampler_(MakeResampler(ResamplerKind::Nearest)),
      enlarged_(desktop.DrawablePixels()) {}

void GlassRenderer::ApplyQuality() {
  const int quality = settings_.Quality.Value();
  if (quality < 0 || quality >= kQualityCount) return;
  resampler_ = MakeResampler(ResamplerFor(static_cast<Quality>(quality)));
}

void GlassRenderer::RenderFrame() {
  const Rect& source = state_.SourceRect;
  GlassBitmap.SetSize(source.Width(), source.Height());
  // A copy that fails leaves the last frame's finished picture, which is shown again as it is:
  // a second cursor or the effects applied twice would flip or invert it back and forth.
  if (!GlassBitmap.Empty() && desktop_.CopyScreen({source.Left, source.Top}, GlassBitmap)) {
    if (settings_.CursorType.Value() != static_cast<int>(CursorType::None)) {
      DrawMagnifiedCursor(settings_, desktop_, cursors_, source, GlassBitmap);
    }
    ApplyEffects();
  }
  if (settings_.WebDesignerGlass.Checked()) {
    WriteWebDesignerReadout(desktop_.ReadScreenPixel(state_.TrackPoint), state_.TrackPoint,
                            state_.StatusMessage.Text);
  }
  if (!state_.StatusMessage.Text.empty()) messages_.ShowStatusMessage();
  ShowEnlarged();
}

void GlassRenderer::ApplyEffects() {
  const Settings& s = settings_;
  if (s.FlipVertical.Checked()) TGraphicEffects::MirrorVertically(GlassBitmap);
  if (s.FlipHorizontal.Checked()) TGraphicEffects::MirrorHorizontally(GlassBitmap);
  if (s.Negative.Checked()) TGraphicEffects::InvertColours(GlassBitmap);
  if (s.Grayscale.Checked()) ToGrayscale(GlassBitmap);
  if (s.ColourAdjust.Checked()) {
    TGraphicEffects::AdjustHsl(GlassBitmap, static_cast<float>(s.Contrast.Position()) / 100,
                               static_cast<float>(s.Saturation.Position()) / 100,
                               static_cast<float>(s.Brightness.Position()) / 100);
  }
}

void GlassRenderer::ShowEnlarged() {
  const Rect& glass = state_.GlassRect;
  enlarged_.SetSize(glass.Width(), glass.Height());
  if (GlassBitmap.Empty()) {
    std::fill(enlarged_.Pixels().begin(), enlarged_.Pixels().end(), kEmptyView);
  } else {
    resampler_->Stretch(GlassBitmap, enlarged_);
  }
  window_.ShowImage(enlarged_);
}

}  // namespace vellora
