#pragma once

#include <span>
#include <string>
#include <string_view>

#include "settings/Settings.h"

namespace vellora {

// One key of the options section: how its value is written from the settings and read back
// into them through the editor, so that the editor's rule (clamping, reaction) applies.
struct PersistedKey {
  std::string_view Key;
  std::string (*Write)(const Settings&);
  // False when the text cannot be decoded; the settings are then unchanged.
  bool (*Read)(Settings&, std::string_view);
};

// Every key of the options section in file order: the options and editor states, then the
// modifier and key names of the hotkeys.
std::span<const PersistedKey> OptionKeys();

}  // namespace vellora
