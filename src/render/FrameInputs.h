#pragma once

// What a frame of the glass is made from: the screen's copy, by its digest, the places of the
// source, the glass and its window, the point followed (the pointer, the caret or the focus),
// the quality, the magnified cursor, the effects, the colour filter, brightness and contrast, the
// crosshairs, the locator ring around the followed caret or control, the peek's outline and the
// text shown on the glass. A window that moved shows its picture anew, as some moves leave it
// unpainted. A frame whose inputs and screen copy equal the last frame's would show the same
// picture again. Reading them costs a few calls to the system at every tick, so each is read
// once.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "glass/GlassState.h"
#include "platform/Ports.h"
#include "settings/Settings.h"

namespace vellora {

struct FrameInputs {
  std::uint64_t Screen = 0;
  Rect Source;
  Rect Glass;
  Rect Window;
  Point Tracked;
  int Quality = 0;
  int CursorType = 0;
  Real CursorSize = 0;
  // The pointer's place, shape and visibility, all read at once.
  CursorLook Cursor;
  bool FlipVertical = false;
  bool FlipHorizontal = false;
  bool Negative = false;
  bool Grayscale = false;
  bool ColourAdjust = false;
  int Contrast = 0;
  int Saturation = 0;
  int Brightness = 0;
  int ColourFilter = 0;
  Colour TwoColourText = 0;
  Colour TwoColourBackground = 0;
  int ToneBrightness = 0;
  int ToneContrast = 0;
  bool Crosshairs = false;
  int CrosshairThickness = 0;
  Colour CrosshairColour = 0;
  int CrosshairOpacity = 0;
  int CrosshairGap = 0;
  bool FocusLocator = false;
  std::optional<FollowedPlace> Followed;
  // While the glass peeks at the whole zone: the source it magnifies, outlined in the peek.
  std::optional<Rect> PeekOutline;
  std::string Text;

  bool operator==(const FrameInputs&) const = default;
};

// A digest of pixels: equal pixels give equal digests, and different ones as good as never (a
// change of one word always changes it).
std::uint64_t PixelDigest(std::span<const std::uint32_t> pixels);

// The inputs of a frame of that source now but the screen's, into inputs, whose text keeps its
// room between frames.
void ReadFrameInputs(const Settings& settings, const GlassState& state, const Rect& source,
                     const GlassWindow& window, const SystemCursors& cursors,
                     FrameInputs& inputs);

}  // namespace vellora
