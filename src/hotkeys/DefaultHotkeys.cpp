/*
 * Writes the present default combinations into every hotkey, tests whether the settings still hold
 * the earlier ones, and offers the switch once.
 */
#include "hotkeys/DefaultHotkeys.h"

#include <algorithm>

#include "hotkeys/HotkeyTable.h"

namespace vellora {

void UseDefaultCombinations(Settings& settings) {
  for (const HotkeyDescription& row : kHotkeyTable) {
    Hotkey& hotkey = settings.HotkeyFor(row.Action);
    hotkey.ModifierName = row.DefaultModifier;
    hotkey.KeyName = row.DefaultKey;
  }
}

bool HoldsFormerDefaults(const Settings& settings) {
  return std::all_of(kHotkeyTable.begin(), kHotkeyTable.end(), [&](const HotkeyDescription& row) {
    // A row without a former modifier is skipped, and a former default differs from the present
    // one only in its modifier.
    if (row.FormerModifier.empty()) return true;
    const Hotkey& hotkey = settings.Hotkeys[HotkeyIndex(row.Action)];
    return hotkey.ModifierName == row.FormerModifier && hotkey.KeyName == row.DefaultKey;
  });
}

void OfferDefaultHotkeys(Settings& settings, Dialogs& dialogs) {
  if (settings.HotkeyDefaultsOffered.Checked() || !HoldsFormerDefaults(settings)) return;
  if (dialogs.AskYesNo(Tr(kOfferDefaultHotkeys))) UseDefaultCombinations(settings);
  // This is noted after either answer, so No also ends the offer.
  settings.HotkeyDefaultsOffered.SetChecked(true);
}

}  // namespace vellora
