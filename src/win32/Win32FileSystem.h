#pragma once

#include "platform/Ports.h"

namespace vellora::win32 {

class Win32FileSystem final : public FileSystem {
 public:
  std::optional<std::string> ReadFile(const std::string& path) const override;
  // Writes a temporary file beside the target and moves it over the target in one step.
  FileWrite WriteWholeFile(const std::string& path, std::string_view content) override;
  bool FileExists(const std::string& path) const override;
  bool RemoveFile(const std::string& path) override;
  std::string ExecutablePath() const override;
  std::string ExecutableFolder() const override;
  std::string ToAnsi(std::string_view utf8) const override;
  std::string FromAnsi(std::string_view ansi) const override;
};

}  // namespace vellora::win32
