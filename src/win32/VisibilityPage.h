#pragma once

#include "win32/OptionsPage.h"

namespace vellora {
class Program;
}

namespace vellora::win32 {

// What makes the glass's picture easier to see, not only bigger: a colour filter, the picture's
// brightness and contrast, crosshairs through the followed point and a ring around the followed
// focus or caret.
class VisibilityPage final : public OptionsPage {
 public:
  VisibilityPage(HWND form, const PageContext& context, Program& program);
};

}  // namespace vellora::win32
