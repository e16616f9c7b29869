#pragma once

// The editor of one hotkey: which action it edits, the modifier and key chosen in its lists,
// its Enable box, and what Confirm and Abort do with them.

#include <string>
#include <string_view>

#include "hotkeys/HotkeyTable.h"
#include "i18n/Translation.h"
#include "platform/Ports.h"
#include "settings/Settings.h"

namespace vellora {

inline constexpr std::string_view kCombinationAssigned =
    English("Hotkey combination is already assigned");
inline constexpr std::string_view kCombinationIncomplete = English("Choose a modifier and a key");
inline constexpr std::string_view kCombinationTakesTyping =
    English("Other programs never receive this combination while it is a hotkey, and they need it "
            "for typing.");

// The warning for a combination that takes typing from every other program: any key without a
// modifier, and a letter with Shift, or with Ctrl and Alt (AltGr on many keyboards), with or
// without Shift. Empty for one that takes none.
std::string_view CombinationWarning(std::string_view modifier, std::string_view key);

class HotkeyEditor {
 public:
  HotkeyEditor(Settings& settings, Window& window, HotkeyRegistrar& registrar, Dialogs& dialogs)
      : settings_(settings), window_(window), registrar_(registrar), dialogs_(dialogs) {}

  HotkeyAction EditedAction = HotkeyAction::Glass;
  // The edited action's name as the Hotkeys page shows it.
  std::string_view ActionName;
  // Entries of the modifier and key lists, -1 when the list shows none.
  int ModifierIndex = -1;
  int KeyIndex = -1;
  // The Enable box; the two lists are enabled exactly while it is ticked.
  bool Enable = false;

  // Fills the editor from the action's hotkey and shows it in front, also when it is open
  // for another action.
  void OpenHotkeyEditor(HotkeyAction action);
  // The user ticked or cleared the Enable box; the lists keep their entries.
  void TickEnable(bool ticked) { Enable = ticked; }
  // Disables the hotkey, or takes the lists' combination when no other enabled hotkey holds
  // it; either way the hotkeys are registered again and the editor closes. A refused or
  // incomplete combination is reported and the editor stays open with nothing changed.
  void ConfirmHotkeyEdit();
  // Closes the editor without a change.
  void Abort() { window_.Hide(); }

  // Whether an enabled hotkey other than the edited one has this combination: the same modifier
  // keys and exactly this key name.
  bool IsCombinationAssigned(std::string_view modifier, std::string_view key) const;
  // The warning for the combination the lists show while the Enable box is ticked; empty when
  // there is none.
  std::string_view Warning() const;

 private:
  void RegisterAgainAndClose();

  Settings& settings_;
  Window& window_;
  HotkeyRegistrar& registrar_;
  Dialogs& dialogs_;
};

}  // namespace vellora
