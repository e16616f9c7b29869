#include "render/FrameInputs.h"

#include "platform/CursorPosition.h"

namespace vellora {

void ReadFrameInputs(const Settings& settings, const GlassState& state, const Rect& source,
                     const Desktop& desktop, const SystemCursors& cursors, FrameInputs& inputs) {
  inputs.Source = source;
  inputs.Glass = state.GlassRect;
  inputs.Quality = settings.Quality.Value();
  inputs.CursorType = settings.CursorType.Value();
  inputs.CursorSize = settings.CursorSize.Value();
  inputs.Mouse = ReadCursorPos(desktop);
  inputs.Cursor = cursors.Look();
  inputs.FlipVertical = settings.FlipVertical.Checked();
  inputs.FlipHorizontal = settings.FlipHorizontal.Checked();
  inputs.Negative = settings.Negative.Checked();
  inputs.Grayscale = settings.Grayscale.Checked();
  inputs.ColourAdjust = settings.ColourAdjust.Checked();
  inputs.Contrast = settings.Contrast.Position();
  inputs.Saturation = settings.Saturation.Position();
  inputs.Brightness = settings.Brightness.Position();
  inputs.Text = state.StatusMessage.Text;
}

}  // namespace vellora
