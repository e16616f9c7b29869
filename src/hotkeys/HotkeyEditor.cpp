/*
 * Edits one hotkey in a window. Opening loads the stored names as list indices, and confirming
 * checks them and stores the lists' entries. Every change registers all hotkeys again. A warning
 * marks combinations that take ordinary typing.
 */
#include "hotkeys/HotkeyEditor.h"

#include <algorithm>

#include "hotkeys/HotkeyRegistration.h"
#include "i18n/Translation.h"
#include "settings/AsciiCase.h"

namespace vellora {
namespace {

// The entry that equals the name, ignoring letter case; -1 when none does.
template <std::size_t N>
int EntryOf(const std::array<std::string_view, N>& entries, std::string_view name) {
  const auto found = std::find_if(entries.begin(), entries.end(),
                                  [&](std::string_view entry) { return SameName(entry, name); });
  return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

template <std::size_t N>
std::string_view TextOf(const std::array<std::string_view, N>& entries, int index) {
  // A missing entry reads as an empty name.
  return index < 0 ? std::string_view{} : entries[static_cast<std::size_t>(index)];
}

}  // namespace

std::string_view CombinationWarning(std::string_view modifier, std::string_view key) {
  const bool letter = key.size() == 1 && key.front() >= 'A' && key.front() <= 'Z';
  const unsigned flags = ModifierFlagsFromName(modifier);
  // No modifier takes typing with any key. A single letter also does with Shift alone, with Ctrl
  // and Alt, or with Ctrl, Alt and Shift. Example: Shift with G warns, and adding Win to Ctrl and
  // Alt does not.
  const bool takesTyping = flags == 0 || (letter && (flags == kModShift ||
                                                     flags == (kModControl | kModAlt) ||
                                                     flags == (kModControl | kModAlt | kModShift)));
  return takesTyping && !key.empty() ? kCombinationTakesTyping : std::string_view();
}

void HotkeyEditor::OpenHotkeyEditor(HotkeyAction action) {
  EditedAction = action;
  const Hotkey& hotkey = settings_.HotkeyFor(action);
  ActionName = DescribeHotkey(action).PageName;
  ModifierIndex = EntryOf(kModifierNames, hotkey.ModifierName);
  // Names that are not in the lists become -1 and are reported on confirm.
  KeyIndex = EntryOf(kKeyNames, hotkey.KeyName);
  Enable = hotkey.Enabled;
  window_.Show();
}

void HotkeyEditor::ConfirmHotkeyEdit() {
  Hotkey& hotkey = settings_.HotkeyFor(EditedAction);
  if (!Enable) {
    // Disabling keeps the stored names, so the next opening shows them again.
    hotkey.Enabled = false;
    RegisterAgainAndClose();
    return;
  }
  // Only a name from an edited file leaves a list without an entry; a hotkey without a key
  // could never be registered.
  if (ModifierIndex < 0 || KeyIndex < 0) {
    dialogs_.ShowMessage(Tr(kCombinationIncomplete));
    return;
  }
  const std::string_view modifier = TextOf(kModifierNames, ModifierIndex);
  const std::string_view key = TextOf(kKeyNames, KeyIndex);
  if (IsCombinationAssigned(modifier, key)) {
    dialogs_.ShowMessage(Tr(kCombinationAssigned));
    return;
  }
  // The stored names are the lists' entries, in the lists' spelling and not the file's.
  hotkey.Enabled = true;
  hotkey.ModifierName = modifier;
  hotkey.KeyName = key;
  RegisterAgainAndClose();
}

bool HotkeyEditor::IsCombinationAssigned(std::string_view modifier, std::string_view key) const {
  return std::any_of(kHotkeyTable.begin(), kHotkeyTable.end(), [&](const HotkeyDescription& row) {
    const Hotkey& other = settings_.Hotkeys[HotkeyIndex(row.Action)];
    // Modifiers compare by their flags, so two names for the same keys collide. Disabled hotkeys
    // and the edited one are left out.
    return row.Action != EditedAction && other.Enabled &&
           ModifierFlagsFromName(other.ModifierName) == ModifierFlagsFromName(modifier) &&
           other.KeyName == key;
  });
}

std::string_view HotkeyEditor::Warning() const {
  if (!Enable) return {};
  return CombinationWarning(TextOf(kModifierNames, ModifierIndex), TextOf(kKeyNames, KeyIndex));
}

void HotkeyEditor::RegisterAgainAndClose() {
  // All hotkeys are unregistered before any is registered, so each is registered from the settings
  // as they now stand.
  UnregisterAllHotkeys(registrar_);
  RegisterAllHotkeys(settings_, registrar_, dialogs_);
  window_.Hide();
}

}  // namespace vellora
