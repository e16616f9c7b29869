#pragma once

// The default combinations, and the one offer of them to a user whose settings still hold the
// defaults of earlier versions.

#include <string_view>

#include "i18n/Translation.h"
#include "platform/Ports.h"
#include "settings/Settings.h"

namespace vellora {

inline constexpr std::string_view kOfferDefaultHotkeys = English(
    "Vellora's hotkeys no longer take the letters and function keys you type in other programs: "
    "each is now Ctrl+Alt+Win with the key you know, such as Ctrl+Alt+Win+G for the glass.\n\n"
    "Your settings still hold the earlier hotkeys, such as Shift+G. Use the new hotkeys?");

// Gives every hotkey its default combination; a disabled hotkey stays disabled.
void UseDefaultCombinations(Settings& settings);

// Whether every hotkey holds the default combination of earlier versions.
bool HoldsFormerDefaults(const Settings& settings);

// Once, for settings that hold every former default and have not been offered the present ones:
// asks whether to take them, takes them on Yes, and notes that the offer was made.
void OfferDefaultHotkeys(Settings& settings, Dialogs& dialogs);

}  // namespace vellora
