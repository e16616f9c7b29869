#pragma once

#include "platform/Ports.h"

namespace vellora::win32 {

// The shell's shortcut object, through its ANSI interface, and the process's environment. The
// thread must have initialised COM.
class WindowsShell final : public Shell {
 public:
  void CreateShortcut(const std::string& linkPath, const std::string& target) override;
  std::optional<std::string> EnvironmentVariable(const std::string& name) const override;
};

}  // namespace vellora::win32
