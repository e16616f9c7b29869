/*
 * Declares the options page built from the program's effect settings.
 */
#pragma once

#include "win32/OptionsPage.h"

namespace vellora {
class Program;
}

namespace vellora::win32 {

class EffectsPage final : public OptionsPage {
 public:
  EffectsPage(HWND form, const PageContext& context, Program& program);
};

}  // namespace vellora::win32
