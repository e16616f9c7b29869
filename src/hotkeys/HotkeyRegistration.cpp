#include "hotkeys/HotkeyRegistration.h"

namespace vellora {

unsigned ModifierFlagsFromName(std::string_view name) {
  if (name == "NONE") return 0;
  if (name == "ALT") return 1;
  if (name == "CTRL") return 2;
  if (name == "SHIFT") return 4;
  return 8;
}

unsigned KeyCodeFromName(std::string_view name) {
  for (unsigned n = 1; n <= 12; ++n) {
    if (name == "F" + std::to_string(n)) return 0x6F + n;
  }
  return name.empty() ? 0 : static_cast<unsigned char>(name.front());
}

std::string_view HotkeyFailureMessage(HotkeyAction action) {
  static constexpr std::array<std::string_view, kHotkeyCount> kMessages = {
      "Unable to assign \"Toggle glass\" hotkey.",
      "Unable to assign \"Toggle cursor\" hotkey.",
      "Unable to assign \"Show options\" hotkey.",
      "Unable to assign \"Increase zoom\" hotkey.",
      "Unable to assign \"Decrese zoom\" hotkey.",
      "Unable to assign \"Increase lens width\" hotkey.",
      "Unable to assign \"Decrease lens width\" hotkey.",
      "Unable to assign \"Increase lens height\" hotkey.",
      "Unable to assign \"Decrease lens height\" hotkey.",
      "Unable to assign \"Toggle greyscale effect\" hotkey.",
      "Unable to assign \"Toggle horizontal flip effect\" hotkey.",
      "Unable to assign \"Toggle vertical flip effect\" hotkey.",
      "Unable to assign \"Toggle negative effect\" hotkey.",
      "Unable to assign \"Toggle WEB effect\" hotkey.",
      "Unable to assign \"Take snapshot\" hotkey.",
      "Unable to assign \"Exit\" hotkey.",
      "Unable to assign \"Follow caret\" hotkey.",
      "Unable to assign \"Load next profile\" hotkey.",
      "Unable to assign \"Load previous profile\" hotkey.",
  };
  return kMessages[HotkeyIndex(action)];
}

void RegisterAllHotkeys(const Settings& settings, HotkeyRegistrar& registrar, Dialogs& dialogs) {
  for (const HotkeyDescription& row : kHotkeyTable) {
    const Hotkey& hotkey = settings.Hotkeys[HotkeyIndex(row.Action)];
    if (!hotkey.Enabled) continue;
    const unsigned key = KeyCodeFromName(hotkey.KeyName);
    const bool registered =
        key != 0 &&
        registrar.Register(HotkeyId(row.Action), ModifierFlagsFromName(hotkey.ModifierName), key);
    if (!registered) dialogs.ShowMessage(HotkeyFailureMessage(row.Action));
  }
}

void UnregisterAllHotkeys(HotkeyRegistrar& registrar) {
  for (const HotkeyDescription& row : kHotkeyTable) registrar.Unregister(HotkeyId(row.Action));
}

}  // namespace vellora
