/*
 * Keeps a startup shortcut in step with the StartWithWindows option. The attached reaction runs on
 * each change of the option and creates or removes the shortcut at the path StartupShortcutPath
 * derives from the shell.
 */
#include "app/StartWithWindows.h"

namespace vellora {

std::string StartupShortcutPath(const Shell& shell) {
  const std::string folder = shell.StartupFolder().value_or(
      shell.EnvironmentVariable("USERPROFILE").value_or("") + "\\Start Menu\\Programs\\startup");
  return folder + "\\Vellora.lnk";
}

void AttachStartWithWindows(Settings& settings, Shell& shell, FileSystem& files) {
  settings.StartWithWindows.SetReaction([&settings, &shell, &files] {
    const std::string link = StartupShortcutPath(shell);
    if (settings.StartWithWindows.Checked()) {
      shell.CreateShortcut(link, files.ExecutablePath(), files.ExecutableFolder());
    } else if (files.FileExists(link)) {
      files.RemoveFile(link);
    }
  });
}

}  // namespace vellora
