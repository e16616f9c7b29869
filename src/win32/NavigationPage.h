#pragma once

#include "win32/OptionsPage.h"

namespace vellora {
class Program;
}

namespace vellora::win32 {

// How the glass moves around a picture many times larger than the screen: how a fullscreen glass
// follows the pointer, whether the view glides over a jump of the caret or the focus, and the
// docked view.
class NavigationPage final : public OptionsPage {
 public:
  NavigationPage(HWND form, const PageContext& context, Program& program);
};

}  // namespace vellora::win32
