#pragma once

#include "win32/OptionsPage.h"

namespace vellora {
class Program;
}

namespace vellora::win32 {

// Help in using the glass beyond its first pages: zooming with the mouse wheel, smooth zoom, and
// following the keyboard focus.
class AssistancePage final : public OptionsPage {
 public:
  AssistancePage(HWND form, const PageContext& context, Program& program);
};

}  // namespace vellora::win32
