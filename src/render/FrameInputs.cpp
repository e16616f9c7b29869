/*
 * Condenses what a frame is made from into one comparable value: a multiplicative digest of the
 * screen copy's pixels, and a field-by-field copy of the settings and glass state. The renderer
 * compares this against the last shown frame's to decide whether to skip the frame.
 */
#include "render/FrameInputs.h"

#include <cstring>

namespace vellora {

// Four lanes of two pixels each, every step (lane ^ word) * odd, a bijection of the lane for a
// given word and of the word for a given lane; four lanes keep the multiplications independent.
std::uint64_t PixelDigest(std::span<const std::uint32_t> pixels) {
  constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15u;
  // Pixels are read in pairs; with an odd count, the last pixel is left to the tail loop.
  const std::size_t words = pixels.size() / 2;
  const std::uint32_t* at = pixels.data();
  // memcpy reads two 32-bit pixels as one 64-bit value without an aligned or type-punned load.
  const auto word = [at](std::size_t i) {
    std::uint64_t value;
    std::memcpy(&value, at + 2 * i, sizeof value);
    return value;
  };
  // The lanes start from distinct seeds, so equal words in different lanes still give different
  // lane values.
  std::uint64_t a = 1, b = 2, c = 3, d = 4;
  std::size_t i = 0;
  // Each round takes 4 words, or 8 pixels: with 19 pixels, words is 9, the loop stops at i = 8
  // having covered 16 pixels, and pixels 16..18 go through the tail.
  for (; i + 4 <= words; i += 4) {
    a = (a ^ word(i)) * kOdd;
    b = (b ^ word(i + 1)) * kOdd;
    c = (c ^ word(i + 2)) * kOdd;
    d = (d ^ word(i + 3)) * kOdd;
  }
  // Seeding with the pixel count makes buffers of different lengths digest differently even where
  // their contents match.
  std::uint64_t digest = pixels.size();
  for (std::size_t pixel = 2 * i; pixel < pixels.size(); ++pixel) {
    digest = (digest ^ pixels[pixel]) * kOdd;
  }
  // Folding in lane >> 31 brings each lane's high bits into the low half before the final
  // multiplication.
  for (const std::uint64_t lane : {a, b, c, d}) digest = (digest ^ lane ^ (lane >> 31)) * kOdd;
  return digest;
}

// Screen and PeekOutline are not written here; RenderFrame sets them after this call.
void ReadFrameInputs(const Settings& settings, const GlassState& state, const Rect& source,
                     const GlassWindow& window, const SystemCursors& cursors,
                     FrameInputs& inputs) {
  inputs.Source = source;
  inputs.Glass = state.GlassRect;
  inputs.Window = window.Bounds();
  inputs.Tracked = state.TrackPoint;
  inputs.Quality = settings.Quality.Value();
  inputs.CursorType = settings.CursorType.Value();
  inputs.CursorSize = settings.CursorSize.Value();
  inputs.Cursor = cursors.Look();
  inputs.FlipVertical = settings.FlipVertical.Checked();
  inputs.FlipHorizontal = settings.FlipHorizontal.Checked();
  inputs.Negative = settings.Negative.Checked();
  inputs.Grayscale = settings.Grayscale.Checked();
  inputs.ColourAdjust = settings.ColourAdjust.Checked();
  inputs.Contrast = settings.Contrast.Position();
  inputs.Saturation = settings.Saturation.Position();
  inputs.Brightness = settings.Brightness.Position();
  inputs.ColourFilter = settings.ColourFilter.Value();
  inputs.TwoColourText = settings.TwoColourText.Value();
  inputs.TwoColourBackground = settings.TwoColourBackground.Value();
  inputs.ToneBrightness = settings.ToneBrightness.Position();
  inputs.ToneContrast = settings.ToneContrast.Position();
  inputs.Crosshairs = settings.Crosshairs.Checked();
  inputs.CrosshairThickness = settings.CrosshairThickness.Position();
  inputs.CrosshairColour = settings.CrosshairColour.Value();
  inputs.CrosshairOpacity = settings.CrosshairOpacity.Position();
  inputs.CrosshairGap = settings.CrosshairGap.Position();
  inputs.FocusLocator = settings.FocusLocator.Checked();
  inputs.Followed = state.Followed;
  inputs.Text = state.StatusMessage.Text;
}

}  // namespace vellora
