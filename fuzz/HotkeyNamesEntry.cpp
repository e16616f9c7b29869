// Hotkey names of any text, as an edited settings file can hold them: the bytes up to the
// first line break are a modifier name, the rest a key name. Names become system codes of
// their kinds, every listed name comes back from its code, and a pass of registrations
// registers exactly the codes of the names or reports the hotkey, for each hotkey held for the
// whole run.

#include <algorithm>
#include <map>
#include <utility>

#include "FuzzEntries.h"
#include "hotkeys/HotkeyRegistration.h"

namespace vellora::fuzz {
namespace {

// The listed name whose code this is; nothing when no listed name has it.
template <std::size_t N>
std::optional<std::string_view> ListedName(const std::array<std::string_view, N>& names,
                                           unsigned (*code)(std::string_view), unsigned value) {
  const auto found = std::find_if(names.begin(), names.end(),
                                  [&](std::string_view name) { return code(name) == value; });
  if (found == names.end()) return std::nullopt;
  return *found;
}

std::string CheckCodes(std::string_view modifier, std::string_view key) {
  const unsigned flags = ModifierFlagsFromName(modifier);
  if ((flags & ~(kModAlt | kModControl | kModShift | kModWin)) != 0) {
    return "a modifier name gives more than modifier keys";
  }
  const unsigned code = KeyCodeFromName(key);
  if (code > 0xFF) return "a key name gives a code beyond a byte";
  if ((code == 0) != (key.empty() || key.front() == '\0')) {
    return "a key name without a key, or the reverse";
  }
  // A code converts back to the listed name that gives it, whatever name it came from.
  if (const auto listed = ListedName(kModifierNames, ModifierFlagsFromName, flags)) {
    if (std::find(kModifierNames.begin(), kModifierNames.end(), modifier) != kModifierNames.end() &&
        *listed != modifier) {
      return "a listed modifier name does not come back from its code";
    }
  }
  if (const auto listed = ListedName(kKeyNames, KeyCodeFromName, code)) {
    if (std::find(kKeyNames.begin(), kKeyNames.end(), key) != kKeyNames.end() && *listed != key) {
      return "a listed key name does not come back from its code";
    }
  }
  return {};
}

class RecordedRegistrar : public HotkeyRegistrar {
 public:
  bool Register(int id, unsigned modifiers, unsigned keyCode) override {
    registered[id] = {modifiers, keyCode};
    return true;
  }
  void Unregister(int id) override { registered.erase(id); }
  std::map<int, std::pair<unsigned, unsigned>> registered;
};

class CountedDialogs : public Dialogs {
 public:
  void ShowMessage(std::string_view) override { ++messages; }
  void ShowTitledMessage(std::string_view, std::string_view) override { ++messages; }
  bool AskYesNo(std::string_view) override {
    ++messages;
    return false;
  }
  int messages = 0;
};

// Every hotkey holds the names; none is refused by the system. The pass leaves the hotkeys of
// the view alone.
std::string CheckRegistration(std::string_view modifier, std::string_view key) {
  Settings settings;
  for (Hotkey& hotkey : settings.Hotkeys) {
    hotkey.ModifierName = modifier;
    hotkey.KeyName = key;
  }
  RecordedRegistrar registrar;
  CountedDialogs dialogs;
  RegisterAllHotkeys(settings, registrar, dialogs);
  const unsigned code = KeyCodeFromName(key);
  if (code == 0) {
    if (!registrar.registered.empty() || dialogs.messages != kStandingHotkeyCount) {
      return "a hotkey without a key is registered or not reported";
    }
    return {};
  }
  if (dialogs.messages != 0 || registrar.registered.size() != kStandingHotkeyCount) {
    return "a hotkey with a key is not registered";
  }
  for (const auto& [id, combination] : registrar.registered) {
    const unsigned repeat =
        HotkeyRepeats(static_cast<HotkeyAction>(id)) ? 0 : kModNoRepeat;
    if (combination != std::pair{ModifierFlagsFromName(modifier) | repeat, code}) {
      return "a hotkey is registered with other codes than its names give";
    }
  }
  UnregisterAllHotkeys(registrar);
  if (!registrar.registered.empty()) return "a hotkey stays registered";
  return {};
}

}  // namespace

std::string CheckHotkeyNames(std::string_view bytes) {
  const std::size_t lineBreak = bytes.find('\n');
  const std::string_view modifier = bytes.substr(0, lineBreak);
  const std::string_view key =
      lineBreak == std::string_view::npos ? std::string_view{} : bytes.substr(lineBreak + 1);
  if (std::string finding = CheckCodes(modifier, key); !finding.empty()) return finding;
  return CheckRegistration(modifier, key);
}

}  // namespace vellora::fuzz
