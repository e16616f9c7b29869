#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Ports.h"
#include "settings/IniDocument.h"

namespace vellora {

inline constexpr std::string_view kCurrentProfileName = "Current";
inline constexpr std::string_view kProfileListFile = "Profiles/ProfilesList.ini";

// The named profiles the user can step through, and the one selected (-1 for none).
struct ProfileList {
  std::vector<std::string> Names{std::string(kCurrentProfileName)};
  int Selected = 0;
};

// Holds Profiles/ProfilesList.ini in memory for the whole run: read when the options window is
// created, written out once at the end of the program.
class ProfileListStore {
 public:
  ProfileListStore(FileSystem& files, const Desktop& desktop, Window& optionsWindow);

  // The stored list, its selection and the options window's placement.
  void RestoreProfileList(ProfileList& list);
  // Puts the list, its selection and the options window's placement into memory.
  void StoreProfileList(const ProfileList& list);
  // Writes the file as a whole; one that cannot be written stays as it was, unreported, as a
  // user may keep it read-only on purpose.
  void WriteFile();

 private:
  FileSystem& files_;
  const Desktop& desktop_;
  Window& optionsWindow_;
  std::string path_;
  IniDocument document_;
};

}  // namespace vellora
