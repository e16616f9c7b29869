#pragma once

#include "win32/OptionsPage.h"

namespace vellora {
class Program;
}

namespace vellora::win32 {

class HotkeysPage final : public OptionsPage {
 public:
  HotkeysPage(HWND form, const PageContext& context, Program& program);

 private:
  void PlaceState(HWND link, HWND state) const;
};

}  // namespace vellora::win32
