#include "render/StatusMessages.h"

#include <array>

#include "i18n/Translation.h"

namespace vellora {

StatusMessages::StatusMessages(const Settings& settings, GlassState& state, GlassWindow& window,
                               Timer& timerMessage)
    : settings_(settings), state_(state), window_(window), timerMessage_(timerMessage) {
  timerMessage_.SetInterval(kCountdownIntervalMs);
  timerMessage_.OnTick = [this] { TimerMessageTimer(); };
}

void StatusMessages::PostStatusMessage(std::string_view text) {
  if (settings_.ShowInfoOnGlass.Checked()) state_.StatusMessage.Text = text;
}

void StatusMessages::ShowStatusMessage() {
  window_.ShowMessageLabel(state_.StatusMessage.Text);
  timerMessage_.Start();
}

void StatusMessages::TimerMessageTimer() {
  StatusMessage& message = state_.StatusMessage;
  message.TimeLeftMs -= timerMessage_.Interval();
  if (message.TimeLeftMs >= 0) return;
  message.TimeLeftMs = StatusMessage::kTimeAtRest;
  timerMessage_.Stop();
  window_.HideMessageLabel();
  message.Text.clear();
}

std::string WebColorHex(std::uint32_t colour) {
  static constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string hex;
  for (const int shift : {0, 8, 16}) {
    const unsigned byte = (colour >> shift) & 0xFF;
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xF];
  }
  return hex;
}

std::string WebDesignerReadout(std::uint32_t colour, Point point) {
  const unsigned r = colour & 0xFF;
  const unsigned g = (colour >> 8) & 0xFF;
  const unsigned b = (colour >> 16) & 0xFF;
  return Tr("R : ") + std::to_string(r) + Tr(" G: ") + std::to_string(g) + Tr(" B: ") +
         std::to_string(b) + " #" + WebColorHex(colour) + Tr(" - Cursor X : ") +
         std::to_string(point.X) + Tr(" ,Y : ") + std::to_string(point.Y);
}

}  // namespace vellora
