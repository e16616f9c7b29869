#pragma once

#include <array>
#include <string_view>

#include "platform/Ports.h"
#include "settings/Settings.h"

namespace vellora {

// "NONE" 0, "ALT" 1, "CTRL" 2, "SHIFT" 4, any other text the Windows key 8; case-sensitive.
unsigned ModifierFlagsFromName(std::string_view name);
// "F1" to "F12" give 0x70 to 0x7B; any other text the code of its first character. An empty
// name has no key.
unsigned KeyCodeFromName(std::string_view name);

// Registers each enabled hotkey in id order; each failure shows its own message and the pass
// goes on. A hotkey without a key name cannot be registered and reports like any failure.
void RegisterAllHotkeys(const Settings& settings, HotkeyRegistrar& registrar, Dialogs& dialogs);
void UnregisterAllHotkeys(HotkeyRegistrar& registrar);

std::string_view HotkeyFailureMessage(HotkeyAction action);

}  // namespace vellora
