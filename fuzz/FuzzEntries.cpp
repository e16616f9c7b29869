/*
 * Maps each fuzz target's name to its check. FindFuzzEntry looks the name up by exact match.
 */
#include "FuzzEntries.h"

#include <algorithm>

namespace vellora::fuzz {

// The array's size of 5 must equal the count declared in the header.
const std::array<FuzzEntry, 5> kFuzzEntries = {{
    {"ini_document", CheckIniDocument},
    {"settings_file", CheckSettingsFile},
    {"mo_catalogue", CheckMoCatalogue},
    {"hotkey_names", CheckHotkeyNames},
    {"profile_names", CheckProfileName},
}};

// Search is linear, and the first match wins.
const FuzzEntry* FindFuzzEntry(std::string_view target) {
  const auto found = std::find_if(kFuzzEntries.begin(), kFuzzEntries.end(),
                                  [&](const FuzzEntry& entry) { return entry.Target == target; });
  return found == kFuzzEntries.end() ? nullptr : &*found;
}

}  // namespace vellora::fuzz
