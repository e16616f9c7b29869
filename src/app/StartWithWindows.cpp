#include "app/StartWithWindows.h"

namespace vellora {

std::string StartupShortcutPath(const std::optional<std::string>& userProfile) {
  return userProfile.value_or("") + "\\Start Menu\\Programs\\startup\\Vellora.lnk";
}

void AttachStartWithWindows(Settings& settings, Shell& shell, FileSystem& files) {
  settings.StartWithWindows.SetReaction([&settings, &shell, &files] {
    const std::string link = StartupShortcutPath(shell.EnvironmentVariable("USERPROFILE"));
    if (settings.StartWithWindows.Checked()) {
      shell.CreateShortcut(link, files.CurrentDirectory() + "\\Vellora.exe");
    } else if (files.FileExists(link)) {
      files.RemoveFile(link);
    }
  });
}

}  // namespace vellora
