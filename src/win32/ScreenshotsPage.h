/*
 * Declares a final OptionsPage built from a form window, a page context and the Program.
 */
#pragma once

#include "win32/OptionsPage.h"

namespace vellora {
class Program;
}

namespace vellora::win32 {

class ScreenshotsPage final : public OptionsPage {
 public:
  ScreenshotsPage(HWND form, const PageContext& context, Program& program);
};

}  // namespace vellora::win32
