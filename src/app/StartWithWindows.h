#pragma once

// Starting with Windows: a shortcut to the program in the user's Startup folder, made when the
// option turns on and deleted when it turns off.

#include <optional>
#include <string>

#include "platform/Ports.h"
#include "settings/Settings.h"

namespace vellora {

// The user profile folder followed by "\Start Menu\Programs\startup\Vellora.lnk"; without a
// user profile the path starts with the backslash.
std::string StartupShortcutPath(const std::optional<std::string>& userProfile);

// The reaction of the option, whoever changes it: the user, restore defaults or a load. The
// shortcut points at Vellora.exe in the current directory of the moment.
void AttachStartWithWindows(Settings& settings, Shell& shell, FileSystem& files);

}  // namespace vellora
