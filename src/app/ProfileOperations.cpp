// The profile operations of the program: the Profiles page's buttons and the steps through the
// list that the tray menu and the hotkeys run.

#include <algorithm>
#include <stdexcept>

#include "app/FileWriteError.h"
#include "app/Program.h"
#include "hotkeys/HotkeyRegistration.h"
#include "i18n/Translation.h"
#include "settings/ProfileNames.h"

namespace vellora {
namespace {

// A profile that cannot be written is an error that names the file and the system's reason; the
// file stays as it was.
void SaveOrThrow(SettingsFiles& settingsFiles, const FileSystem& files, const std::string& file,
                 const Settings& settings) {
  // A FileWrite that tests false ends the operation with an error built from the path SettingsPath
  // makes of the file name and from what the write reported, so no list change that follows a save
  // can happen.
  const FileWrite written = settingsFiles.SaveSettings(file, settings);
  if (!written) throw std::runtime_error(CannotCreateFileText(SettingsPath(files, file), written));
}

}  // namespace

// Selected may be -1, which RemoveProfile sets when no "Current" entry is left, or past the end.
// Either gives an empty name instead of an out-of-range read.
std::string Program::SelectedProfileName() const {
  const int i = Profiles.Selected;
  return i >= 0 && i < static_cast<int>(Profiles.Names.size())
             ? Profiles.Names[static_cast<std::size_t>(i)]
             : std::string();
}

// Callers take an empty result as the refusal and return at once, so nothing is read, written or
// removed for the name; the message quotes the name as given.
std::string Program::ProfileFileOrRefusal(const std::string& name) {
  if (IsSafeProfileName(name)) return ProfileFileName(name);
  InformationLine = Tr("Profile name \"") + name + Tr("\" is not a valid file name.");
  return {};
}

// The checks run in order: empty name, unsafe name, existing file. Each failure leaves only a
// message on the information line and changes neither the list nor the files.
void Program::NewProfile() {
  InformationLine.clear();
  const std::string name = NewProfileName;
  if (name.empty()) {
    InformationLine = Tr("Give a name to your new profile");
    return;
  }
  const std::string file = ProfileFileOrRefusal(name);
  if (file.empty()) return;
  if (platform_.Files.FileExists(SettingsPath(platform_.Files, file))) {
    InformationLine =
        Tr("Profile \"") + name + Tr("\" already exists. Use a different profile name");
    return;
  }
  // The list gains the name only once its file exists.
  SaveOrThrow(settingsFiles_, platform_.Files, file, Options);
  Profiles.Names.push_back(name);
  // find returns the first match, so a name already in the list without a file selects that
  // earlier entry rather than the one just appended.
  Profiles.Selected = static_cast<int>(
      std::find(Profiles.Names.begin(), Profiles.Names.end(), name) - Profiles.Names.begin());
  InformationLine = Tr("Profile \"") + name + Tr("\" saved.");
}

// The index is stored unchecked. One outside the list makes the message quote an empty name.
void Program::SelectProfile(int index) {
  Profiles.Selected = index;
  InformationLine =
      Tr("Now you can Load, update or remove the \"") + SelectedProfileName() + Tr("\" profile.");
}

void Program::LoadSelectedProfile() {
  InformationLine.clear();
  const std::string name = SelectedProfileName();
  const std::string file = ProfileFileOrRefusal(name);
  if (file.empty()) return;
  // A file deleted since the list was read: loading it would change nothing and leave an empty
  // file of that name behind.
  if (!platform_.Files.FileExists(SettingsPath(platform_.Files, file))) {
    throw std::runtime_error(Tr("Profile \"") + name + Tr("\" not found"));
  }
  // Options are loaded first because every later step reads them. The old hotkeys are unregistered
  // before the new set is registered, so combinations the profile no longer holds do not stay
  // bound.
  settingsFiles_.LoadSettings(file, Options);
  GlassOptions.ApplySizeStep();
  Dock.Apply();
  InformationLine = Tr("Profile \"") + name + Tr("\" loaded.");
  UnregisterAllHotkeys(platform_.Hotkeys);
  RegisterAllHotkeys(Options, platform_.Hotkeys, platform_.Dialogs);
  Glass.ComputeGeometry(true);
  Renderer.ApplyQuality();
  WheelZoom.Update();
  Accessibility.Update();
  ApplyLanguage();
  // Set last, so an error thrown by any earlier step leaves the previous profile name in place.
  CurrentProfileName = name;
}

void Program::UpdateProfile() {
  InformationLine.clear();
  const std::string name = SelectedProfileName();
  const std::string file = ProfileFileOrRefusal(name);
  if (file.empty()) return;
  SaveOrThrow(settingsFiles_, platform_.Files, file, Options);
  InformationLine = Tr("Profile \"") + name + Tr("\" updated.");
}

void Program::RemoveProfile() {
  InformationLine.clear();
  const std::string name = SelectedProfileName();
  if (name == kCurrentProfileName) {
    InformationLine = Tr("You can not delete the \"Current\" profile");
    return;
  }
  const std::string file = ProfileFileOrRefusal(name);
  if (file.empty()) return;
  const std::string path = SettingsPath(platform_.Files, file);
  if (!platform_.Files.FileExists(path)) {
    InformationLine = Tr("Profile not found");
    return;
  }
  if (!platform_.Files.RemoveFile(path)) {
    InformationLine = Tr("Profile \"") + name + Tr("\" could not be removed");
    return;
  }
  std::vector<std::string>& names = Profiles.Names;
  names.erase(std::find(names.begin(), names.end(), name));
  // After removal the selection moves to the "Current" entry, or to -1 when the list holds none.
  const auto current = std::find(names.begin(), names.end(), kCurrentProfileName);
  Profiles.Selected = current == names.end() ? -1 : static_cast<int>(current - names.begin());
  InformationLine = Tr("Profile removed");
}

// Example with three names: from Selected 1 it moves to 2 and loads it; from Selected 2, where
// last is 2, it reloads profile 2 and reports it as the last. The status text reads the name after
// loading.
void Program::LoadNextProfile() {
  const int last = static_cast<int>(Profiles.Names.size()) - 1;
  if (Profiles.Selected < last) {
    ++Profiles.Selected;
    LoadSelectedProfile();
    Messages.PostStatusMessage(Tr("Loaded profile : ") + SelectedProfileName());
  } else {
    LoadSelectedProfile();
    Messages.PostStatusMessage(SelectedProfileName() + Tr(" is the last profile"));
  }
}

void Program::LoadPreviousProfile() {
  // Selected 0 or -1 reloads without moving, the same way the last entry does in LoadNextProfile.
  if (Profiles.Selected <= 0) {
    LoadSelectedProfile();
    Messages.PostStatusMessage(SelectedProfileName() + Tr(" is the first profile"));
  } else {
    --Profiles.Selected;
    LoadSelectedProfile();
    Messages.PostStatusMessage(Tr("Loaded profile : ") + SelectedProfileName());
  }
}

// Only the in-memory store is updated here. The flag tells OnProgramEnd that the list is already
// stored, and that method writes the file.
void Program::OnOptionsClosed() {
  profileListStore_.StoreProfileList(Profiles);
  optionsClosedSinceStart_ = true;
}

}  // namespace vellora
