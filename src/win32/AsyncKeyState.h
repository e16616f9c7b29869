#pragma once

#include "platform/Ports.h"

namespace vellora::win32 {

// The keyboard's state as the system's input tracks it, whatever window has the focus.
class AsyncKeyState final : public KeyState {
 public:
  bool Down(unsigned keyCode) const override;
};

}  // namespace vellora::win32
