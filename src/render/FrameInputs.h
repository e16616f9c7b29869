#pragma once

// What a frame of the glass is made from, besides the screen's pixels: the places of the source
// and the glass, the quality, the magnified cursor, the effects and the text shown on the glass.
// A frame whose inputs and screen copy equal the last frame's would show the same picture again.

#include <cstdint>
#include <string>

#include "glass/GlassState.h"
#include "platform/Ports.h"
#include "settings/Settings.h"

namespace vellora {

struct FrameInputs {
  Rect Source;
  Rect Glass;
  int Quality = 0;
  int CursorType = 0;
  Real CursorSize = 0;
  Point Mouse;
  CursorLook Cursor;
  bool FlipVertical = false;
  bool FlipHorizontal = false;
  bool Negative = false;
  bool Grayscale = false;
  bool ColourAdjust = false;
  int Contrast = 0;
  int Saturation = 0;
  int Brightness = 0;
  std::string Text;

  bool operator==(const FrameInputs&) const = default;
};

// The inputs of a frame of that source now, into inputs, whose text keeps its room between
// frames.
void ReadFrameInputs(const Settings& settings, const GlassState& state, const Rect& source,
                     const Desktop& desktop, const SystemCursors& cursors, FrameInputs& inputs);

}  // namespace vellora
