/*
 * Turns the modifier and key names that settings hold into the flags and key code the registrar
 * takes, and registers or releases the whole set. RegisterAllHotkeys walks kHotkeyTable in id
 * order, skips disabled and view-held hotkeys, and passes each other one to RegisterHotkey.
 * RegisterHotkey combines ModifierFlagsFromName, HotkeyRepeats and KeyCodeFromName, and each
 * refusal is reported through HotkeyFailureMessage.
 */
#include "hotkeys/HotkeyRegistration.h"

#include <algorithm>

#include "i18n/Translation.h"

namespace vellora {

unsigned ModifierFlagsFromName(std::string_view name) {
  // Any name outside the editor's list, the empty one included, falls back to the Windows key
  // alone.
  if (std::find(kModifierNames.begin(), kModifierNames.end(), name) == kModifierNames.end()) {
    return kModWin;
  }
  // A name of the list: "NONE", or keys joined by "+".
  unsigned flags = 0;
  // One key per pass: "CTRL+ALT" reads CTRL (2), then ALT, where find gives npos so substr keeps
  // the rest, adding 1 for 3. "NONE" matches no key and stays 0.
  while (!name.empty()) {
    const std::size_t plus = name.find('+');
    const std::string_view key = name.substr(0, plus);
    if (key == "CTRL") flags |= kModControl;
    if (key == "ALT") flags |= kModAlt;
    if (key == "SHIFT") flags |= kModShift;
    if (key == "WIN") flags |= kModWin;
    name = plus == std::string_view::npos ? std::string_view() : name.substr(plus + 1);
  }
  return flags;
}

bool HotkeyRepeats(HotkeyAction action) {
  // Relies on enum order: ids 4 to 9 are the zoom and lens size steps, and 21 to 25 the panning
  // keys.
  return (action >= HotkeyAction::ZoomInc && action <= HotkeyAction::LensHeightDec) ||
         (action >= HotkeyAction::PanLeft && action <= HotkeyAction::PanBack);
}

unsigned KeyCodeFromName(std::string_view name) {
  // Runs before the first-character rule, which would give "F1" the code of F; exact comparison
  // keeps "F1" from matching "F10". F3 gives 0x6F + 3 = 0x72.
  for (unsigned n = 1; n <= 12; ++n) {
    if (name == "F" + std::to_string(n)) return 0x6F + n;
  }
  static constexpr std::pair<std::string_view, unsigned> kNamedKeys[] = {
      {"HOME", 0x24}, {"LEFT", 0x25}, {"UP", 0x26}, {"RIGHT", 0x27}, {"DOWN", 0x28}};
  for (const auto& [keyName, code] : kNamedKeys) {
    if (name == keyName) return code;
  }
  return name.empty() ? 0 : static_cast<unsigned char>(name.front());
}

std::string_view HotkeyFailureMessage(HotkeyAction action) {
  static constexpr std::array<std::string_view, kHotkeyCount> kMessages = {
      English("Unable to assign \"Toggle glass\" hotkey."),
      English("Unable to assign \"Toggle cursor\" hotkey."),
      English("Unable to assign \"Show options\" hotkey."),
      English("Unable to assign \"Increase zoom\" hotkey."),
      English("Unable to assign \"Decrese zoom\" hotkey."),
      English("Unable to assign \"Increase lens width\" hotkey."),
      English("Unable to assign \"Decrease lens width\" hotkey."),
      English("Unable to assign \"Increase lens height\" hotkey."),
      English("Unable to assign \"Decrease lens height\" hotkey."),
      English("Unable to assign \"Toggle greyscale effect\" hotkey."),
      English("Unable to assign \"Toggle horizontal flip effect\" hotkey."),
      English("Unable to assign \"Toggle vertical flip effect\" hotkey."),
      English("Unable to assign \"Toggle negative effect\" hotkey."),
      English("Unable to assign \"Toggle WEB effect\" hotkey."),
      English("Unable to assign \"Take snapshot\" hotkey."),
      English("Unable to assign \"Exit\" hotkey."),
      English("Unable to assign \"Follow caret\" hotkey."),
      English("Unable to assign \"Load next profile\" hotkey."),
      English("Unable to assign \"Load previous profile\" hotkey."),
      English("Unable to assign \"Toggle colour filter\" hotkey."),
      English("Unable to assign \"Pan left\" hotkey."),
      English("Unable to assign \"Pan right\" hotkey."),
      English("Unable to assign \"Pan up\" hotkey."),
      English("Unable to assign \"Pan down\" hotkey."),
      English("Unable to assign \"Back to the tracked point\" hotkey."),
      English("Unable to assign \"Peek at the whole screen\" hotkey."),
  };
  // Entries run in id order, as HotkeyIndex needs.
  return kMessages[HotkeyIndex(action)];
}

bool RegisterHotkey(HotkeyAction action, const Hotkey& hotkey, HotkeyRegistrar& registrar) {
  // A zero key ends the && before the registrar is called. Glass with CTRL+ALT+WIN and G passes
  // 2|1|8 = 11 plus kModNoRepeat, 0x400B, and key 0x47.
  const unsigned key = KeyCodeFromName(hotkey.KeyName);
  return key != 0 && registrar.Register(HotkeyId(action),
                                        ModifierFlagsFromName(hotkey.ModifierName) |
                                            (HotkeyRepeats(action) ? 0 : kModNoRepeat),
                                        key);
}

void RegisterAllHotkeys(const Settings& settings, HotkeyRegistrar& registrar, Dialogs& dialogs) {
  for (const HotkeyDescription& row : kHotkeyTable) {
    const Hotkey& hotkey = settings.Hotkeys[HotkeyIndex(row.Action)];
    if (!hotkey.Enabled || HeldWhileViewShows(row.Action)) continue;
    if (!RegisterHotkey(row.Action, hotkey, registrar)) {
      dialogs.ShowMessage(Tr(HotkeyFailureMessage(row.Action)));
    }
  }
}

void UnregisterAllHotkeys(HotkeyRegistrar& registrar) {
  for (const HotkeyDescription& row : kHotkeyTable) {
    // Releases every standing id, enabled or not, so it needs no settings; the view-held ids are
    // not touched.
    if (!HeldWhileViewShows(row.Action)) registrar.Unregister(HotkeyId(row.Action));
  }
}

}  // namespace vellora
