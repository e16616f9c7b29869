/*
 * Keeps the glass's status message in the shared GlassState. A post stores the text and announces
 * it, and each frame that has a text calls ShowStatusMessage. The timer wired in the constructor
 * then counts the message down until CountDownMessage hides the label and empties the text. The
 * free functions build the web designers' colour readout, red taken from the lowest byte.
 */
#include "render/StatusMessages.h"

#include <array>
#include <charconv>
#include <iterator>

#include "i18n/Translation.h"

namespace vellora {

StatusMessages::StatusMessages(const Settings& settings, GlassState& state, GlassWindow& window,
                               Timer& timerMessage)
    : settings_(settings), state_(state), window_(window), timerMessage_(timerMessage) {
  timerMessage_.SetInterval(kCountdownIntervalMs);
  // The timer calls back into this object, so it must stop ticking before the object goes.
  timerMessage_.OnTick = [this] { CountDownMessage(); };
}

void StatusMessages::PostStatusMessage(std::string_view text) {
  if (settings_.ShowInfoOnGlass.Checked()) PostFailureMessage(text);
}

void StatusMessages::PostFailureMessage(std::string_view text) {
  state_.StatusMessage.Text = text;
  window_.Announce(text);
}

void StatusMessages::ShowStatusMessage() {
  window_.ShowMessageLabel(state_.StatusMessage.Text);
  timerMessage_.Start();
}

void StatusMessages::CountDownMessage() {
  StatusMessage& message = state_.StatusMessage;
  message.TimeLeftMs -= timerMessage_.Interval();
  if (message.TimeLeftMs >= 0) return;
  // The time is reset before the text is cleared, so the next message counts down from rest.
  message.TimeLeftMs = StatusMessage::kTimeAtRest;
  timerMessage_.Stop();
  window_.HideMessageLabel();
  message.Text.clear();
}

std::string WebColorHex(std::uint32_t colour) {
  static constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string hex;
  // Shifts 0, 8 and 16 give red, green and blue in that order: 0x00123456 gives "563412".
  for (const int shift : {0, 8, 16}) {
    const unsigned byte = (colour >> shift) & 0xFF;
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xF];
  }
  return hex;
}

void WriteWebDesignerReadout(std::uint32_t colour, Point point, std::string& text) {
  // Room for the longest readout in English and in every catalogue's words.
  constexpr std::size_t kReadoutRoom = 160;
  const auto number = [&text](auto value) {
    char digits[16];
    text.append(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
  };
  text.reserve(kReadoutRoom);
  text.clear();
  text += TrView("R : ");
  number(colour & 0xFF);
  text += TrView(" G: ");
  number((colour >> 8) & 0xFF);
  text += TrView(" B: ");
  number((colour >> 16) & 0xFF);
  text += " #";
  text += WebColorHex(colour);
  text += TrView(" - Cursor X : ");
  number(point.X);
  text += TrView(" ,Y : ");
  number(point.Y);
}

}  // namespace vellora
