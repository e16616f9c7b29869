#pragma once

// Starting with Windows: a shortcut to the program in the user's Startup folder, made when the
// option turns on and deleted when it turns off.

#include <optional>
#include <string>

#include "platform/Ports.h"
#include "settings/Settings.h"

namespace vellora {

// "Vellora.lnk" in the user's Startup folder as the system names it. Where it names none, in the
// user profile folder followed by "\Start Menu\Programs\startup", the path through which
// Windows leads to that folder; without a user profile that path starts with the backslash.
std::string StartupShortcutPath(const Shell& shell);

// The reaction of the option, whoever changes it: the user, restore defaults or a load. The
// shortcut starts the running executable in its own folder, whatever the current directory, so
// that a start at logon finds what lies beside the program.
void AttachStartWithWindows(Settings& settings, Shell& shell, FileSystem& files);

}  // namespace vellora
