#pragma once

#include "platform/Ports.h"
#include "win32/ApplicationWindow.h"

namespace vellora::win32 {

// Message boxes owned by the application window, so they belong to the program and not to
// whichever of its windows happens to be shown.
class MessageBoxDialogs final : public Dialogs {
 public:
  explicit MessageBoxDialogs(const ApplicationWindow& application) : application_(application) {}

  void ShowMessage(std::string_view text) override;
  void ShowTitledMessage(std::string_view title, std::string_view text) override;
  bool AskYesNo(std::string_view text) override;

 private:
  const ApplicationWindow& application_;
};

}  // namespace vellora::win32
