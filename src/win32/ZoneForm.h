#pragma once

#include "win32/ApplicationWindow.h"
#include "win32/HiddenForm.h"

namespace vellora::win32 {

// The frame the user drags and sizes over the screen to select the active zone.
class ZoneForm final : public HiddenForm {
 public:
  explicit ZoneForm(const ApplicationWindow& application);
};

}  // namespace vellora::win32
