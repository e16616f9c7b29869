#pragma once

#include <array>
#include <string_view>

#include "platform/Ports.h"
#include "settings/Settings.h"

namespace vellora {

inline constexpr unsigned kModAlt = 1;
inline constexpr unsigned kModControl = 2;
inline constexpr unsigned kModShift = 4;
inline constexpr unsigned kModWin = 8;
// Asks the system not to repeat a hotkey that is held down.
inline constexpr unsigned kModNoRepeat = 0x4000;

// "NONE" 0, "ALT" 1, "CTRL" 2, "SHIFT" 4, "WIN" 8, and each combination of the editor's list the
// sum of its keys' flags, such as "CTRL+ALT" 3; any other text the Windows key 8; case-sensitive.
unsigned ModifierFlagsFromName(std::string_view name);
// "F1" to "F12" give 0x70 to 0x7B, "HOME" 0x24, "LEFT", "UP", "RIGHT" and "DOWN" 0x25 to 0x28;
// any other text the code of its first character. An empty name has no key.
unsigned KeyCodeFromName(std::string_view name);

// Whether holding the hotkey down repeats its action: only the zoom, the glass size step and the
// panning keys.
bool HotkeyRepeats(HotkeyAction action);

// Registers the hotkey's combination under the action's id, without kModNoRepeat where it
// repeats; false when its key name has no key or the system refuses.
bool RegisterHotkey(HotkeyAction action, const Hotkey& hotkey, HotkeyRegistrar& registrar);

// Registers each enabled hotkey in id order, the ones that do not repeat with kModNoRepeat; each
// failure shows its own message and the pass goes on. A hotkey without a key name cannot be
// registered and reports like any failure. The hotkeys held only while a view shows are left to
// ViewHotkeys.
void RegisterAllHotkeys(const Settings& settings, HotkeyRegistrar& registrar, Dialogs& dialogs);
void UnregisterAllHotkeys(HotkeyRegistrar& registrar);

std::string_view HotkeyFailureMessage(HotkeyAction action);

}  // namespace vellora
