#pragma once

#include <windows.h>

#include "platform/Ports.h"

namespace vellora::win32 {

// The shell's shortcut object, through its ANSI interface, its known folders, its open requests,
// and the process's environment. The thread must have initialised COM.
class WindowsShell final : public Shell {
 public:
  void CreateShortcut(const std::string& linkPath, const std::string& target,
                      const std::string& workingFolder) override;
  // FOLDERID_Startup.
  std::optional<std::string> StartupFolder() const override;
  // An "open" request owned by the owner window, with the plain show command.
  void OpenDocument(const std::string& target) override;
  // The default action of the address, owned by the desktop, shown normal.
  void OpenMail(const std::string& mailto) override;
  std::optional<std::string> EnvironmentVariable(const std::string& name) const override;
  std::string UserLocaleName() const override;
  // LOCALE_SDECIMAL of the user's locale, with the user's own choice.
  std::string DecimalSeparator() const override;
  // This executable, hidden, with the guard's argument and this process's id.
  void StartCursorGuard() override;

  // The window that owns the open requests: the options window, whose buttons make them.
  HWND Owner = nullptr;
};

}  // namespace vellora::win32
