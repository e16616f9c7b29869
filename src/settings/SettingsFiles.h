#pragma once

// Reading and writing the settings record, with the placements of the options window and the
// zone window, as one INI file. Loading never reports: a missing or unreadable key leaves its
// field as it is. A file that cannot be written stays as it was; a save tells its caller so.

#include <string>
#include <string_view>

#include "platform/Ports.h"
#include "settings/SettingKeys.h"
#include "settings/Settings.h"

namespace vellora {

inline constexpr std::string_view kCurrentSettingsFile = "Profiles/Current.ini";
inline constexpr std::string_view kZoneSection = "FormSelectZone";

// A file name relative to the executable's folder; a name without an extension gets ".ini".
std::string SettingsPath(const FileSystem& files, std::string_view name);

class SettingsFiles {
 public:
  SettingsFiles(FileSystem& files, const Desktop& desktop, Window& optionsWindow,
                Window& zoneWindow)
      : files_(files), desktop_(desktop), optionsWindow_(optionsWindow), zoneWindow_(zoneWindow) {}

  // Writes every key. A window whose keys no load has read yet in this run gets only its
  // FormVersion, so that ending the program before the start-up load keeps the file's values.
  // On failure the file is as it was and the outcome holds the system's reason.
  FileWrite SaveSettings(std::string_view name, const Settings& settings);
  // Reads each key present through its editor, so its change reaction runs, then writes the
  // file back in the shape a save gives it (creating it, empty, when it was missing). That
  // rewrite only tidies what was read, so its failure loses nothing and is not reported.
  void LoadSettings(std::string_view name, Settings& settings);

 private:
  FileSystem& files_;
  const Desktop& desktop_;
  Window& optionsWindow_;
  Window& zoneWindow_;
  bool optionsLoaded_ = false;
  bool zoneLoaded_ = false;
};

}  // namespace vellora
