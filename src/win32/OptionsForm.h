#pragma once

#include "win32/ApplicationWindow.h"
#include "win32/HiddenForm.h"

namespace vellora::win32 {

// The window of every setting. Its close box only hides it: the program goes on with the glass.
class OptionsForm final : public HiddenForm {
 public:
  explicit OptionsForm(const ApplicationWindow& application);
};

}  // namespace vellora::win32
