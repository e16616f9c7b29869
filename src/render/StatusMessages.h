#pragma once

// Short messages on the glass: what a switch or hotkey has just changed, shown by the next
// frame for about 1.6 seconds, and the colour readout for web designers.

#include <cstdint>
#include <string>
#include <string_view>

#include "glass/GlassState.h"
#include "platform/Ports.h"
#include "settings/Settings.h"

namespace vellora {

class StatusMessages {
 public:
  static constexpr int kCountdownIntervalMs = 400;

  StatusMessages(const Settings& settings, GlassState& state, GlassWindow& window,
                 Timer& timerMessage);

  // Takes the text for the next frame when the user wants information on the glass, and tells
  // it to screen readers then.
  void PostStatusMessage(std::string_view text);
  // Takes a failure's text for the next frame and tells it to screen readers, also when the user
  // wants no information on the glass: the user must learn of it.
  void PostFailureMessage(std::string_view text);
  // Called by every frame that has a text: the label shows it, and the countdown starts unless
  // it is already running (a newer text does not lengthen it).
  void ShowStatusMessage();
  // Each countdown tick: 1400, 1000, 600, 200, -200; below zero the message is gone.
  void CountDownMessage();

 private:
  const Settings& settings_;
  GlassState& state_;
  GlassWindow& window_;
  Timer& timerMessage_;
};

// The red, green and blue bytes of a colour 0x00BBGGRR as six upper-case hexadecimal digits.
std::string WebColorHex(std::uint32_t colour);

// Replaces the text with "R : 255 G: 255 B: 255 #FFFFFF - Cursor X : 100 ,Y : 200" for a colour
// 0x00BBGGRR at a point. The text keeps its room, so that the readout of every frame after the
// first needs no new memory.
void WriteWebDesignerReadout(std::uint32_t colour, Point point, std::string& text);

}  // namespace vellora
